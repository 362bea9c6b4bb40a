#include "xwmeas/zvdinconfig.h"

#include <QJsonArray>

#include "xwmeas/xwjson.h"
#include "xwmeas/zvdinchannelconfig.h"
#include "xwmeas/zvmoduletypeinfo.h"

namespace XwMeas {

void ZvDinConfig::moduleInfoChanged(const ZvModuleTypeInfo *info)
{
    m_count = info->discreteInputCount();
    for (int i = int(m_channels.size()); i < m_count; ++i) {
        auto *channel = new ZvDinChannelConfig(this, i);
        m_channels.append(channel);
        addChild(channel);
    }
}

void ZvDinConfig::saveConfig(QJsonObject &json) const
{
    QJsonArray channels;
    for (const ZvDinChannelConfig *channel : m_channels) {
        QJsonObject object;
        channel->saveConfig(object);
        channels.append(object);
    }
    json.insert(QStringLiteral("Channels"), channels);
}

void ZvDinConfig::loadConfig(const QJsonObject &json)
{
    const QJsonArray channels = XwJson::toArray(json, QStringLiteral("Channels"));
    for (int i = 0; i < channels.size(); ++i) {
        const QJsonObject object = channels.at(i).toObject();
        if (i < m_channels.size()) {
            m_channels.at(i)->loadConfig(object);
            Q_EMIT m_channels.at(i)->configChanged();
        } else {
            auto *channel = new ZvDinChannelConfig(this, i);
            channel->loadConfig(object);
            m_channels.append(channel);
            addChild(channel);
        }
    }
}

} // namespace XwMeas
