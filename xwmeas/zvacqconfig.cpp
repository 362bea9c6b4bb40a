/*
 * Owns one channel config for each module input, indexed by channel number. Module info supplies
 * the sampling rate and channel count and grows the list; the list is stored in the "Channels"
 * array.
 */
#include "xwmeas/zvacqconfig.h"

#include "xwmeas/xwjson.h"
#include "xwmeas/zvacqchannelconfig.h"
#include "xwmeas/zvmoduletypeinfo.h"

namespace XwMeas {

ZvAcqChannelConfig *ZvAcqConfig::channel(int number) const
{
    // A negative number, or one at or past the list size, gives null.
    return (number >= 0 && number < m_channels.size()) ? m_channels.at(number) : nullptr;
}

void ZvAcqConfig::moduleInfoChanged(const ZvModuleTypeInfo *info)
{
    m_samplingFrequency = info->samplingRate();
    m_channelCount = info->channelCount();
    growItemList(m_channels, m_channelCount, [this](int i) { return new ZvAcqChannelConfig(this, i); });
}

void ZvAcqConfig::saveConfig(QJsonObject &json) const
{
    json.insert(QStringLiteral("Channels"), saveItemList(m_channels));
}

void ZvAcqConfig::loadConfig(const QJsonObject &json)
{
    loadItemList(m_channels, XwJson::toArray(json, QStringLiteral("Channels")),
                 [this](int i) { return new ZvAcqChannelConfig(this, i); });
}

} // namespace XwMeas
