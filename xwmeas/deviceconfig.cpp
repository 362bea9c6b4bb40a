/*
 * Drives a device configuration across its sections, which are kept in registration order.
 * loadConfig checks the stored type name, runs the subclass hook, loads every section from the
 * member named after it, then updates all sections and calls afterLoad. Section change signals are
 * ignored while loading, and one configChanged is emitted at the end. The module info, device and
 * parent setters call their subclass hook first and then pass the value to each section.
 */
#include "xwmeas/deviceconfig.h"

#include "xwmeas/deviceconfigiface.h"
#include "xwmeas/log.h"
#include "xwmeas/xwjson.h"

namespace XwMeas {

DeviceConfig::DeviceConfig(QObject *parent) : QObject(parent) {}

void DeviceConfig::registerIface(DeviceConfigIface *iface)
{
    m_ifaces.append(iface);
    connect(iface, &DeviceConfigItem::configChanged, this, &DeviceConfig::onModuleIfaceChanged);
    iface->ifaceAttached(this);
}

void DeviceConfig::loadConfig(const QJsonObject &json)
{
    // loadChild emits configChanged for every section; with this flag set, onModuleIfaceChanged
    // drops those signals, so listeners see only the single signal emitted at the end.
    m_loading = true;
    const QString typeName = XwJson::toString(json, QStringLiteral("DevTypeName"));
    if (typeName == devTypeName()) {
        loadHook(json);
        // Every section is loaded before any section is updated.
        for (DeviceConfigIface *iface : std::as_const(m_ifaces))
            DeviceConfigItem::loadChild(json, iface->ifaceName(), iface);
        for (DeviceConfigIface *iface : std::as_const(m_ifaces))
            iface->update();
        afterLoad();
    } else {
        // On a type mismatch nothing is loaded, yet configChanged is still emitted below.
        Log::instance()->warning(tr("Found configuration for invalid device type: expected %1, found %2")
                                     .arg(devTypeName(), typeName));
    }
    m_loading = false;
    Q_EMIT configChanged();
}

void DeviceConfig::saveConfig(QJsonObject &json) const
{
    // The type name is written first, then the hook's members, then the sections, so a later
    // insert under the same key replaces an earlier one.
    json.insert(QStringLiteral("DevTypeName"), devTypeName());
    saveHook(json);
    for (const DeviceConfigIface *iface : m_ifaces) {
        QJsonObject section;
        iface->saveConfig(section);
        json.insert(iface->ifaceName(), section);
    }
}

QJsonObject DeviceConfig::toJson() const
{
    QJsonObject json;
    saveConfig(json);
    return json;
}

void DeviceConfig::setModuleInfo(const DeviceTypeInfo *info)
{
    moduleInfoHook(info);
    // The hook also sees a null type, but the sections do not.
    if (!info)
        return;
    for (DeviceConfigIface *iface : std::as_const(m_ifaces))
        iface->setModuleInfo(info);
}

void DeviceConfig::setDevice(Device *device, const DeviceTypeInfo *deviceType)
{
    // Without a device, the module info passed on is null.
    setModuleInfo(device ? deviceType : nullptr);
    deviceHook(device);
    for (DeviceConfigIface *iface : std::as_const(m_ifaces))
        iface->setDevice(device);
}

void DeviceConfig::setParentConfig(const QSharedPointer<DeviceConfig> &parent)
{
    parentConfigHook(parent);
    // The hook runs before the new value is stored, so parentConfig() still returns the old parent
    // inside it. The weak pointer does not keep the parent alive, and parentConfig() returns null
    // once the parent is gone.
    m_parentConfig = parent;
    for (DeviceConfigIface *iface : std::as_const(m_ifaces))
        iface->setParentConfig(parent.data());
}

void DeviceConfig::update()
{
    for (DeviceConfigIface *iface : std::as_const(m_ifaces))
        iface->update();
    // The same tail as loading, without the type check and without signal suppression.
    afterLoad();
}

void DeviceConfig::onModuleIfaceChanged()
{
    if (!m_loading)
        Q_EMIT configChanged();
}

} // namespace XwMeas
