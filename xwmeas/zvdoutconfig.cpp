#include "xwmeas/zvdoutconfig.h"

#include <QJsonArray>

#include "xwmeas/xwjson.h"
#include "xwmeas/zvdoutchannelconfig.h"
#include "xwmeas/zvdoutchanneltype.h"
#include "xwmeas/zvmoduletypeinfo.h"

namespace XwMeas {

namespace {

QJsonArray saveList(const QList<ZvDoutChannelConfig *> &channels)
{
    QJsonArray array;
    for (const ZvDoutChannelConfig *channel : channels) {
        QJsonObject object;
        channel->saveConfig(object);
        array.append(object);
    }
    return array;
}

} // namespace

const QList<ZvDoutChannelConfig *> &ZvDoutConfig::channels(const ZvDoutChannelType *kind) const
{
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
    return channels(kind).value(number);
}

void ZvDoutConfig::grow(const ZvDoutChannelType *kind, int count)
{
    QList<ZvDoutChannelConfig *> &channels = list(kind);
    for (int i = int(channels.size()); i < count; ++i) {
        auto *channel = new ZvDoutChannelConfig(this, kind, i);
        channels.append(channel);
        addChild(channel);
    }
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
    json.insert(QStringLiteral("hp"), saveList(m_hp));
    json.insert(QStringLiteral("lp"), saveList(m_lp));
}

void ZvDoutConfig::loadList(const ZvDoutChannelType *kind, const QJsonArray &array)
{
    QList<ZvDoutChannelConfig *> &channels = list(kind);
    for (int i = 0; i < array.size(); ++i) {
        const QJsonObject object = array.at(i).toObject();
        if (i < channels.size()) {
            channels.at(i)->loadConfig(object);
            Q_EMIT channels.at(i)->configChanged();
        } else {
            auto *channel = new ZvDoutChannelConfig(this, kind, i);
            channel->loadConfig(object);
            channels.append(channel);
            addChild(channel);
        }
    }
}

void ZvDoutConfig::loadConfig(const QJsonObject &json)
{
    loadList(ZvDoutChannelTypes::relayHP(), XwJson::toArray(json, QStringLiteral("hp")));
    loadList(ZvDoutChannelTypes::relayLP(), XwJson::toArray(json, QStringLiteral("lp")));
}

} // namespace XwMeas
