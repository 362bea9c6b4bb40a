#pragma once

#include "hlconfig/hldeviceconfigop.h"

class HLDevicesConfigOpAddDevice : public HLDeviceConfigOp
{
public:
    explicit HLDevicesConfigOpAddDevice(const XwMeas::DeviceRef &ref)
        : HLDeviceConfigOp(Descriptor::fromRef(ref))
    {
    }
    QString text() const override;
    void apply(HLConfig *config, XwError &err) override;
    void revert(HLConfig *config, XwError &err) override;
};
