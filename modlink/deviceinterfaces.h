#pragma once

#include "xwmeas/enumnamedvalue.h"

namespace XwMeas {

// The kind of interface a device is reached through.
class DeviceInterface : public EnumNamedValueText
{
    friend class DeviceInterfaces;
    DeviceInterface(const char *id, const char *text);
};

class DeviceInterfaces
{
public:
    static const DeviceInterface *unknown();
    static const DeviceInterface *pci();
    static const DeviceInterface *pcie();
    static const DeviceInterface *usb();
    static const DeviceInterface *ethernet();
    static const DeviceInterface *local();
    static const DeviceInterface *krtModule();
    static const QList<const DeviceInterface *> &list();
    // The value with exactly this id, or null.
    static const DeviceInterface *byId(const QString &id);
};

} // namespace XwMeas
