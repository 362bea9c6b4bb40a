/*
 * Module device information that adds a firmware version to DeviceInfo and keeps it in JSON under
 * the "McuVer" key, beside whatever DeviceInfo saves.
 */
#include "xwmeas/zvmoduleinfo.h"

#include "xwmeas/xwjson.h"
#include "xwmeas/zvmoduletypeinfo.h"

namespace XwMeas {

ZvModuleInfo::ZvModuleInfo(const ZvModuleTypeInfo *type, const QString &serial, const QString &firmwareVersion)
    : DeviceInfo(type, serial), m_firmwareVersion(firmwareVersion)
{
}

ZvModuleInfo *ZvModuleInfo::clone() const
{
    return new ZvModuleInfo(*this);
}

void ZvModuleInfo::saveExtra(QJsonObject &json) const
{
    json.insert(QStringLiteral("McuVer"), m_firmwareVersion);
}

void ZvModuleInfo::loadExtra(const QJsonObject &json)
{
    m_firmwareVersion = XwJson::toString(json, QStringLiteral("McuVer"));
}

const ZvModuleTypeInfo *ZvModuleInfo::moduleType() const
{
    // Null when the type is null or is not a ZvModuleTypeInfo.
    return dynamic_cast<const ZvModuleTypeInfo *>(type());
}

} // namespace XwMeas
