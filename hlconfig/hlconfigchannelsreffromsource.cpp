/*
 * Exposes one source's channel list as a reference by forwarding its three change signals. Without
 * an explicit parent it becomes the source's child. When the source is destroyed, channels()
 * returns an empty list and clone() returns null.
 */
#include "hlconfig/hlconfigchannelsreffromsource.h"

HLConfigChannelsRefFromSource::HLConfigChannelsRefFromSource(HLConfigChannelsSource *source, QObject *parent)
    : HLConfigChannelsRef(source->config(), parent ? parent : source)
    , m_source(source)
{
    connect(source, &HLConfigChannelsSource::channelsAppend, this, &HLConfigChannelsRef::channelsAppend);
    connect(source, &HLConfigChannelsSource::channelsRemoved, this, &HLConfigChannelsRef::channelsRemoved);
    connect(source, &HLConfigChannelsSource::channelsMoved, this, &HLConfigChannelsRef::channelsMoved);
}

QList<HLConfigChannel *> HLConfigChannelsRefFromSource::channels() const
{
    return m_source ? m_source->channels() : QList<HLConfigChannel *>();
}

HLConfigChannelsRef *HLConfigChannelsRefFromSource::clone(QObject *parent) const
{
    return m_source ? new HLConfigChannelsRefFromSource(m_source, parent) : nullptr;
}
