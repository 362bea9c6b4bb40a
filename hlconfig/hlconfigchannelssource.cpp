/*
 * Owns a device's ordered channels and announces each single insertion or removal as a one-element
 * batch. The all-channels and enabled-channels references are made lazily on first request; the
 * enabled one is built on top of the all-channels one, so requesting it creates both.
 */
#include "hlconfig/hlconfigchannelssource.h"

#include "hlconfig/hlconfigchannelsreffromsource.h"
#include "hlconfig/hlconfigchannelsrefenabled.h"

HLConfigChannelsSource::HLConfigChannelsSource(HLConfig *config, QObject *parent)
    : QObject(parent)
    , HLConfigRef(config)
{
}

HLConfigChannelsSource::~HLConfigChannelsSource()
{
    // The references follow the channels, so they go first and silently.
    delete m_enabled;
    delete m_all;
    qDeleteAll(m_channels);
}

HLConfigChannelsRef *HLConfigChannelsSource::allChannelsRef()
{
    if (!m_all)
        m_all = new HLConfigChannelsRefFromSource(this);
    return m_all;
}

HLConfigChannelsRef *HLConfigChannelsSource::enabledChannelsRef()
{
    if (!m_enabled)
        m_enabled = new HLConfigChannelsRefEnabled(allChannelsRef(), this);
    return m_enabled;
}

void HLConfigChannelsSource::addChannel(HLConfigChannel *channel, int index)
{
    // Null and already present channels are ignored, so nothing is announced twice.
    if (!channel || m_channels.contains(channel))
        return;
    if (channel->parent() != this)
        channel->setParent(this);
    // With three channels, index 1 inserts before the second; index 3 or -1 appends.
    if (index < 0 || index >= m_channels.size())
        m_channels.append(channel);
    else
        m_channels.insert(index, channel);
    Q_EMIT channelsAppend({channel});
}

void HLConfigChannelsSource::removeChannel(HLConfigChannel *channel)
{
    if (!m_channels.removeOne(channel))
        return;
    Q_EMIT channelsRemoved({channel});
    channel->deleteLater();
}
