#pragma once

#include "hlconfig/hldeviceconfigop.h"

class HLDevicesConfigOpChangeRef : public HLDeviceConfigOp
{
public:
    HLDevicesConfigOpChangeRef(const HLConfigDevice *device, const XwMeas::DeviceRef &newRef);
    QString text() const override;
    void apply(HLConfig *config, XwError &err) override;
    void revert(HLConfig *config, XwError &err) override;

private:
    Descriptor m_new;
};
