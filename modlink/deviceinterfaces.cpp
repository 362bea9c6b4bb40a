/*
 * Defines the fixed set of device interface values, together with their list and lookup by id.
 * Each accessor keeps its own function-local static, built on first use, so every call returns the
 * same pointer. Pointer comparisons such as those against unknown() in DeviceRef depend on that.
 */
#include "modlink/deviceinterfaces.h"

namespace XwMeas {

DeviceInterface::DeviceInterface(const char *id, const char *text)
    : EnumNamedValueText("XwMeas::DeviceInterface", id, text)
{
}

// Each value is allocated once and never freed. Its text is marked for translation in the
// DeviceInterface context, while the id stays untranslated.
#define XWMEAS_DEVICE_IFACE(fn, id, text)                                                        \
    const DeviceInterface *DeviceInterfaces::fn()                                                \
    {                                                                                            \
        static const auto *value = new DeviceInterface(id, QT_TRANSLATE_NOOP("XwMeas::DeviceInterface", text)); \
        return value;                                                                            \
    }

// DeviceRef::save writes these ids and DeviceRef::load looks them up. If an id is renamed, saved
// references keep their previous interface when loaded.
XWMEAS_DEVICE_IFACE(unknown, "unk", "Unknown")
XWMEAS_DEVICE_IFACE(pci, "pci", "PCI")
XWMEAS_DEVICE_IFACE(pcie, "pcie", "PCI-Express")
XWMEAS_DEVICE_IFACE(usb, "usb", "USB")
XWMEAS_DEVICE_IFACE(ethernet, "eth", "Ethernet")
XWMEAS_DEVICE_IFACE(local, "local", "Local")
XWMEAS_DEVICE_IFACE(krtModule, "krtmod", "KRT module")

#undef XWMEAS_DEVICE_IFACE

const QList<const DeviceInterface *> &DeviceInterfaces::list()
{
    // unknown() comes first, and byId searches this list.
    static const QList<const DeviceInterface *> values{unknown(), pci(), pcie(), usb(), ethernet(), local(), krtModule()};
    return values;
}

const DeviceInterface *DeviceInterfaces::byId(const QString &id)
{
    return enumById(list(), id);
}

} // namespace XwMeas
