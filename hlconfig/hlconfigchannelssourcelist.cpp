/*
 * Keeps the document's non-owned list of channel sources in order and signals each addition,
 * removal and move.
 */
#include "hlconfig/hlconfigchannelssourcelist.h"

HLConfigChannelsSourceList::HLConfigChannelsSourceList(const QString &typeKey, QObject *parent)
    : QObject(parent)
    , m_typeKey(typeKey)
{
}

void HLConfigChannelsSourceList::addChannelsSrc(const HLConfigChannelsSource *source, int index)
{
    if (index < 0 || index >= m_sources.size())
        m_sources.append(source);
    else
        m_sources.insert(index, source);
    Q_EMIT channelsSrcAppend(source);
}

void HLConfigChannelsSourceList::removeChannelsSrc(const HLConfigChannelsSource *source)
{
    if (m_sources.removeOne(source))
        Q_EMIT channelsSrcRemoved(source);
}

void HLConfigChannelsSourceList::moveChannelSrc(int from, int to, int count)
{
    // A block that would run past the end is rejected whole.
    if (from == to || count <= 0 || from < 0 || from + count > m_sources.size())
        return;
    const QList<const HLConfigChannelsSource *> block = m_sources.mid(from, count);
    m_sources.remove(from, count);
    // `to` indexes the list with the block already taken out: from [A,B,C,D], moving from 1 to 3
    // with count 1 gives [A,C,D,B].
    to = qBound(0, to, int(m_sources.size()));
    for (int i = 0; i < count; ++i)
        m_sources.insert(to + i, block.at(i));
    Q_EMIT channelsSrcMoved(block);
}
