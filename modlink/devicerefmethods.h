#pragma once

#include "xwmeas/enumnamedvalue.h"

namespace XwMeas {

// How a device reference names its device.
class DeviceRefMethod : public EnumNamedValueText
{
    friend class DeviceRefMethods;
    DeviceRefMethod(const char *id, const char *text);
};

class DeviceRefMethods
{
public:
    static const DeviceRefMethod *serialNumber();
    static const DeviceRefMethod *ipAddr();
    static const DeviceRefMethod *netName();
    static const DeviceRefMethod *crateSlot();
    static const QList<const DeviceRefMethod *> &list();
    // The value with exactly this id, or null.
    static const DeviceRefMethod *byId(const QString &id);
};

} // namespace XwMeas
