#pragma once

#include <QList>
#include <QString>

class HLDevicePlugin;

namespace XwMeas {
class DeviceRef;
class DeviceTypeInfo;
}

// The device plugins of the application, in lookup order.
class HLDevicePluginRegistry
{
public:
    static const QList<const HLDevicePlugin *> &plugins();
    // The first plugin serving a type named `typeName`, and that type; null
    // when none does.
    static const HLDevicePlugin *findByTypeName(const QString &typeName,
                                                const XwMeas::DeviceTypeInfo **type = nullptr);
    // The plugin of the type the reference's device information names.
    static const HLDevicePlugin *findForRef(const XwMeas::DeviceRef &ref);
};
