/*
 * Settings of one digital input channel: its enabled flag and custom name. The channel number and
 * owning section are fixed at construction and are not part of its JSON.
 */
#include "xwmeas/zvdinchannelconfig.h"

#include "xwmeas/xwjson.h"
#include "xwmeas/zvdinconfig.h"

namespace XwMeas {

ZvDinChannelConfig::ZvDinChannelConfig(ZvDinConfig *din, int number) : ZvConfigItem(din), m_din(din), m_number(number)
{
}

void ZvDinChannelConfig::saveConfig(QJsonObject &json) const
{
    json.insert(QStringLiteral("Enabled"), m_enabled);
    json.insert(QStringLiteral("CustomName"), m_customName);
}

void ZvDinChannelConfig::loadConfig(const QJsonObject &json)
{
    // A missing flag loads as disabled.
    m_enabled = XwJson::toBool(json, QStringLiteral("Enabled"), false);
    m_customName = XwJson::toString(json, QStringLiteral("CustomName"));
}

} // namespace XwMeas
