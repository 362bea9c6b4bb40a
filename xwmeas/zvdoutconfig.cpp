/*
 * Maintains the Dout section's two relay lists, high power and low power, against the module type
 * and JSON. Each accessor picks a list by comparing the kind pointer with the high-power
 * singleton. moduleInfoChanged stores both counts from the module type and grows each list, and
 * saving and loading use the "hp" and "lp" arrays.
 */
#include "xwmeas/zvdoutconfig.h"

#include <QJsonArray>

#include "xwmeas/xwjson.h"
#include "xwmeas/zvdoutchannelconfig.h"
#include "xwmeas/zvdoutchanneltype.h"
#include "xwmeas/zvmoduletypeinfo.h"

namespace XwMeas {

const QList<ZvDoutChannelConfig *> &ZvDoutConfig::channels(const ZvDoutChannelType *kind) const
{
    // Any kind other than relayHP, null included, selects the low-power list.
    return kind == ZvDoutChannelTypes::relayHP() ? m_hp : m_lp;
}

QList<ZvDoutChannelConfig *> &ZvDoutConfig::list(const ZvDoutChannelType *kind)
{
    return kind == ZvDoutChannelTypes::relayHP() ? m_hp : m_lp;
}

int ZvDoutConfig::channelCount(const ZvDoutChannelType *kind) const
{
    return kind == ZvDoutChannelTypes::relayHP() ? m_hpCount : m_lpCount;
}

ZvDoutChannelConfig *ZvDoutConfig::channel(const ZvDoutChannelType *kind, int number) const
{
    // An out-of-range number yields null through QList::value.
    return channels(kind).value(number);
}

void ZvDoutConfig::grow(const ZvDoutChannelType *kind, int count)
{
    // New relays get their list index as number, so numbering restarts at 0 in each kind.
    growItemList(list(kind), count, [this, kind](int i) { return new ZvDoutChannelConfig(this, kind, i); });
}

void ZvDoutConfig::moduleInfoChanged(const ZvModuleTypeInfo *info)
{
    m_hpCount = info->highPowerRelayCount();
    grow(ZvDoutChannelTypes::relayHP(), m_hpCount);
    m_lpCount = info->lowPowerRelayCount();
    grow(ZvDoutChannelTypes::relayLP(), m_lpCount);
}

void ZvDoutConfig::saveConfig(QJsonObject &json) const
{
    json.insert(QStringLiteral("hp"), saveItemList(m_hp));
    json.insert(QStringLiteral("lp"), saveItemList(m_lp));
}

void ZvDoutConfig::loadList(const ZvDoutChannelType *kind, const QJsonArray &array)
{
    loadItemList(list(kind), array, [this, kind](int i) { return new ZvDoutChannelConfig(this, kind, i); });
}

void ZvDoutConfig::loadConfig(const QJsonObject &json)
{
    loadList(ZvDoutChannelTypes::relayHP(), XwJson::toArray(json, QStringLiteral("hp")));
    loadList(ZvDoutChannelTypes::relayLP(), XwJson::toArray(json, QStringLiteral("lp")));
}

} // namespace XwMeas
