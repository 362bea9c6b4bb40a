#include "xwmeas/zvacqconfig.h"

#include <QJsonArray>

#include "xwmeas/xwjson.h"
#include "xwmeas/zvacqchannelconfig.h"
#include "xwmeas/zvmoduletypeinfo.h"

namespace XwMeas {

ZvAcqChannelConfig *ZvAcqConfig::channel(int number) const
{
    return (number >= 0 && number < m_channels.size()) ? m_channels.at(number) : nullptr;
}

void ZvAcqConfig::moduleInfoChanged(const ZvModuleTypeInfo *info)
{
    m_samplingFrequency = info->samplingRate();
    m_channelCount = info->channelCount();
    for (int i = int(m_channels.size()); i < m_channelCount; ++i) {
        auto *channel = new ZvAcqChannelConfig(this, i);
        m_channels.append(channel);
        addChild(channel);
    }
}

void ZvAcqConfig::saveConfig(QJsonObject &json) const
{
    QJsonArray channels;
    for (const ZvAcqChannelConfig *channel : m_channels) {
        QJsonObject object;
        channel->saveConfig(object);
        channels.append(object);
    }
    json.insert(QStringLiteral("Channels"), channels);
}

void ZvAcqConfig::loadConfig(const QJsonObject &json)
{
    const QJsonArray channels = XwJson::toArray(json, QStringLiteral("Channels"));
    for (int i = 0; i < channels.size(); ++i) {
        const QJsonObject object = channels.at(i).toObject();
        if (i < m_channels.size()) {
            m_channels.at(i)->loadConfig(object);
            Q_EMIT m_channels.at(i)->configChanged();
        } else {
            auto *channel = new ZvAcqChannelConfig(this, i);
            channel->loadConfig(object);
            m_channels.append(channel);
            addChild(channel);
        }
    }
}

} // namespace XwMeas
