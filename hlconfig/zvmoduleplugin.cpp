/*
 * Implements one module plugin around a system type object. The type list, the name and the system
 * device info all come from that object. The device class and resolver come from shared instances,
 * and the config is plainly constructed. createRef builds a device reference of the kind named by
 * the JSON's RefType. deviceDescription joins a module's net name and address after its type name.
 */
#include "hlconfig/zvmoduleplugin.h"

#include <QCoreApplication>
#include <QHostAddress>

#include "hlconfig/hldeviceclassrovas.h"
#include "modlink/zvdevicerefipaddr.h"
#include "modlink/zvdevicerefnetsvc.h"
#include "modlink/zvdeviceresolver.h"
#include "modlink/zvmodule.h"
#include "xwmeas/xwjson.h"
#include "xwmeas/zvmoduleconfig.h"
#include "xwmeas/zvmoduleinfo.h"
#include "xwmeas/zvmoduletypeinfo.h"

using namespace XwMeas;

ZvModulePlugin::ZvModulePlugin(const ZvModuleTypeInfo *systemType)
    : m_systemType(systemType)
{
}

QString ZvModulePlugin::name() const
{
    const QList<const DeviceTypeInfo *> types = typeInfos();
    // The first modification's type name, or empty when the system type has none.
    return types.isEmpty() ? QString() : types.first()->typeName();
}

QList<const DeviceTypeInfo *> ZvModulePlugin::typeInfos() const
{
    QList<const DeviceTypeInfo *> types;
    for (const ZvModuleTypeInfo *t : m_systemType->modifications())
        types.append(t);
    return types;
}

const HLDeviceClass *ZvModulePlugin::deviceClass() const
{
    return HLDeviceClassRovas::instance();
}

DeviceInfo *ZvModulePlugin::createDeviceInfo(const DeviceTypeInfo *type) const
{
    return new ZvModuleInfo(dynamic_cast<const ZvModuleTypeInfo *>(type));
}

void ZvModulePlugin::saveRef(QJsonObject &json, const DeviceRef &ref) const
{
    ref.save(json);
}

QString ZvModulePlugin::deviceDescription(const Device *device) const
{
    const auto *module = qobject_cast<const ZvModule *>(device);
    if (!module)
        return QString();
    QStringList parts;
    const QString netName = module->netName();
    if (!netName.isEmpty())
        parts << QCoreApplication::translate("ZvModulePlugin", "Net name: %1").arg(netName);
    const QString address = module->addressText();
    if (!address.isEmpty())
        parts << QCoreApplication::translate("ZvModulePlugin", "IP: %1").arg(address);
    const DeviceTypeInfo *type = module->type();
    return QStringLiteral("%1 (%2)").arg(type ? type->typeName() : QString(), parts.join(QStringLiteral(", ")));
}

DevicesResolver *ZvModulePlugin::resolver() const
{
    return ZvDeviceResolver::instance();
}

DeviceConfig *ZvModulePlugin::createDeviceConfig() const
{
    return new ZvModuleConfig;
}

DeviceRef *ZvModulePlugin::createRef(const QJsonObject &json) const
{
    // The temporary info is deleted when createRef returns.
    const std::unique_ptr<DeviceInfo> info(createSystemDeviceInfo());
    const QString refType = XwJson::toString(json, QStringLiteral("RefType"));
    if (refType == QLatin1String("zv_ipaddr"))
        return new ZvDeviceRefIpAddr(*info, QHostAddress());
    if (refType == QLatin1String("zv_netsvc"))
        return new ZvDeviceRefNetSvc(*info, QString());
    // Any other RefType, or none at all, gives no reference.
    return nullptr;
}

DeviceInfo *ZvModulePlugin::createSystemDeviceInfo() const
{
    return new ZvModuleInfo(m_systemType);
}
