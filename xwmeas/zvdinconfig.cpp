/*
 * Keeps the Din section's discrete-input list in step with the module type and with JSON.
 * moduleInfoChanged records the type's input count and grows the list to it, and loading reads the
 * "Channels" array. Both create missing channels with their list index as number.
 */
#include "xwmeas/zvdinconfig.h"

#include "xwmeas/xwjson.h"
#include "xwmeas/zvdinchannelconfig.h"
#include "xwmeas/zvmoduletypeinfo.h"

namespace XwMeas {

void ZvDinConfig::moduleInfoChanged(const ZvModuleTypeInfo *info)
{
    m_count = info->discreteInputCount();
    growItemList(m_channels, m_count, [this](int i) { return new ZvDinChannelConfig(this, i); });
}

void ZvDinConfig::saveConfig(QJsonObject &json) const
{
    json.insert(QStringLiteral("Channels"), saveItemList(m_channels));
}

void ZvDinConfig::loadConfig(const QJsonObject &json)
{
    loadItemList(m_channels, XwJson::toArray(json, QStringLiteral("Channels")),
                 [this](int i) { return new ZvDinChannelConfig(this, i); });
}

} // namespace XwMeas
