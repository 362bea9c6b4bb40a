#pragma once

#include "xwmeas/deviceconfigitem.h"

namespace XwMeas {

class DeviceConfig;

// A top-level section of a device configuration, stored under its own
// member name.
class DeviceConfigIface : public DeviceConfigItem
{
    Q_OBJECT

public:
    using DeviceConfigItem::DeviceConfigItem;

    // The JSON member name of the section.
    virtual QString ifaceName() const = 0;
    // Called once the section is part of its configuration.
    virtual void ifaceAttached(XwMeas::DeviceConfig *config) {}
    // Called when the configuration is placed inside another device's one.
    virtual void setParentConfig(XwMeas::DeviceConfig *parent) {}
};

} // namespace XwMeas
