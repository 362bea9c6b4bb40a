#pragma once

#include "hlconfig/hldeviceconfigop.h"
#include "hlconfig/hldeviceconfigwatch.h"

// Points a device at another module. A module of another type may not have
// every measurement of the old one: what the change did to the module
// configurations (the device's and those whose references followed it) is
// recorded on the first apply, so that an undo brings it all back.
class HLDevicesConfigOpChangeRef : public HLDeviceConfigOp
{
public:
    HLDevicesConfigOpChangeRef(const HLConfigDevice *device, const XwMeas::DeviceRef &newRef);
    QString text() const override;
    void apply(HLConfig *config, XwError &err) override;
    void revert(HLConfig *config, XwError &err) override;

private:
    Descriptor m_new;
    bool m_recorded = false;
    QList<HLDeviceConfigWatch::Change> m_configChanges;
};
