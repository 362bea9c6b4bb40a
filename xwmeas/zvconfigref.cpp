/*
 * Writes and reads the fields every reference shares, then hands the rest to the subclass's
 * saveRef() and loadRef().
 */
#include "xwmeas/zvconfigref.h"

#include "xwmeas/xwjson.h"
#include "xwmeas/zvconfigreftype.h"

namespace XwMeas {

ZvConfigRef::ZvConfigRef(QObject *parent, bool defaultValid)
    : ZvConfigItem(parent), m_valid(defaultValid), m_defaultValid(defaultValid)
{
}

void ZvConfigRef::saveConfig(QJsonObject &json) const
{
    // "Type" is written but never read back, because the class being loaded fixes the type.
    json.insert(QStringLiteral("Type"), refType()->id());
    json.insert(QStringLiteral("Valid"), m_valid);
    json.insert(QStringLiteral("DeviceID"), m_deviceId);
    saveRef(json);
}

void ZvConfigRef::loadConfig(const QJsonObject &json)
{
    // A missing "Valid" falls back to the class's default.
    m_valid = XwJson::toBool(json, QStringLiteral("Valid"), m_defaultValid);
    m_deviceId = XwJson::toString(json, QStringLiteral("DeviceID"));
    loadRef(json);
}

void ZvConfigRef::copyBase(const ZvConfigRef *other)
{
    // m_defaultValid is const and set by the constructor, so it is not copied.
    m_valid = other->m_valid;
    m_deviceId = other->m_deviceId;
}

} // namespace XwMeas
