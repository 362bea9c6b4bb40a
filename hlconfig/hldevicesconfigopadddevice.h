#pragma once

#include <QJsonObject>

#include "hlconfig/hldeviceconfigop.h"

// Adds a device. The first apply gives it a new instance id; the device as
// it then stands (id, configuration) is kept, so that a redo brings back
// exactly that device, not a new one with the next id, and whatever names
// it finds it again. An undo leaves the id used in the register, so that a
// later addition never takes an id something may still name.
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

private:
    bool m_recorded = false;
    QJsonObject m_device;
    int m_position = -1;
};
