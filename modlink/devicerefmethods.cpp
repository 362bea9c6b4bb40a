/*
 * Defines the fixed set of reference methods, together with their list and lookup by id. Each
 * accessor builds its value once in a function-local static and returns the same pointer
 * afterwards, so methods can be compared by address.
 */
#include "modlink/devicerefmethods.h"

namespace XwMeas {

DeviceRefMethod::DeviceRefMethod(const char *id, const char *text)
    : EnumNamedValueText("XwMeas::DeviceRefMethod", id, text)
{
}

// Each value is allocated once and never freed. Its text is translatable in the DeviceRefMethod
// context, while the id is not.
#define XWMEAS_REF_METHOD(fn, id, text)                                                          \
    const DeviceRefMethod *DeviceRefMethods::fn()                                                \
    {                                                                                            \
        static const auto *value = new DeviceRefMethod(id, QT_TRANSLATE_NOOP("XwMeas::DeviceRefMethod", text)); \
        return value;                                                                            \
    }

// DeviceRef saves these ids under "RefMethod". If one is renamed, a loaded reference keeps its
// previous method.
XWMEAS_REF_METHOD(serialNumber, "ref_method_serial", "Serial Number")
XWMEAS_REF_METHOD(ipAddr, "ref_method_ipaddr", "IP Address")
XWMEAS_REF_METHOD(netName, "ref_method_netname", "Network name")
XWMEAS_REF_METHOD(crateSlot, "ref_method_crate_slot", "Crate slot")

#undef XWMEAS_REF_METHOD

const QList<const DeviceRefMethod *> &DeviceRefMethods::list()
{
    // byId searches this list, in this order.
    static const QList<const DeviceRefMethod *> values{serialNumber(), ipAddr(), netName(), crateSlot()};
    return values;
}

const DeviceRefMethod *DeviceRefMethods::byId(const QString &id)
{
    return enumById(list(), id);
}

} // namespace XwMeas
