/*
 * Keeps a filtered copy of another reference's channels in that reference's order. m_channels
 * holds the members in order and m_set holds the same members for lookup; every path updates both
 * before it emits. Appends, removals and moves of the base are applied incrementally, while a
 * filter's modified() or a base switch rebuilds everything through reevaluate(). When a filter
 * watches the enabled state, each base channel's enableStateChanged is connected so that one
 * channel can enter or leave without a full pass.
 */
#include "hlconfig/hlconfigchannelsrefdynamiclist.h"

#include <algorithm>

#include "hlconfig/hlconfigchannel.h"
#include "hlconfig/hlconfigchannelsfilter.h"

// Filters are added while the base is still null, so addFilter() does not re-evaluate;
// setBaseRef() then builds the list once. A null base gives a null config and an empty list.
HLConfigChannelsRefDynamicList::HLConfigChannelsRefDynamicList(HLConfigChannelsRef *base,
                                                               const QList<HLConfigChannelsFilter *> &filters,
                                                               QObject *parent)
    : HLConfigChannelsRef(base ? base->config() : nullptr, parent)
{
    for (HLConfigChannelsFilter *filter : filters)
        addFilter(filter);
    setBaseRef(base);
}

HLConfigChannelsRefDynamicList::~HLConfigChannelsRefDynamicList()
{
    // Shared filters outlive the list; they must not call back into it.
    for (HLConfigChannelsFilter *filter : std::as_const(m_filters))
        disconnect(filter, nullptr, this, nullptr);
}

void HLConfigChannelsRefDynamicList::addFilter(HLConfigChannelsFilter *filter)
{
    if (!filter || m_filters.contains(filter))
        return;
    // A filter that already has a parent, such as one shared through clone(), stays with its
    // owner.
    if (!filter->parent())
        filter->setParent(this);
    m_filters.append(filter);
    connect(filter, &HLConfigChannelsFilter::modified, this, &HLConfigChannelsRefDynamicList::reevaluate);
    // A destroyed filter only leaves m_filters; membership is not recomputed until the next
    // reevaluate().
    connect(filter, &QObject::destroyed, this, [this, filter] { m_filters.removeOne(filter); });
    if (m_base)
        reevaluate();
}

void HLConfigChannelsRefDynamicList::setBaseRef(HLConfigChannelsRef *base)
{
    // Setting a null base again still proceeds, so the list is re-evaluated to empty.
    if (base == m_base && base)
        return;
    if (m_base) {
        disconnect(m_base, nullptr, this, nullptr);
        // Old channels lose their enable-state connections; m_watching is then cleared so
        // reevaluate() connects the new base's channels if needed.
        if (m_watching)
            unwatch(m_base->channels());
    }
    m_base = base;
    m_watching = false;
    if (m_base) {
        connect(m_base, &HLConfigChannelsRef::channelsAppend, this, &HLConfigChannelsRefDynamicList::onBaseAppend);
        connect(m_base, &HLConfigChannelsRef::channelsRemoved, this, &HLConfigChannelsRefDynamicList::onBaseRemoved);
        connect(m_base, &HLConfigChannelsRef::channelsMoved, this, &HLConfigChannelsRefDynamicList::onBaseMoved);
    }
    reevaluate();
}

HLConfigChannelsRef *HLConfigChannelsRefDynamicList::clone(QObject *parent) const
{
    // The clone is handed these same filter objects; they already have parents, so they stay with
    // their owners.
    return new HLConfigChannelsRefDynamicList(m_base, m_filters, parent);
}

bool HLConfigChannelsRefDynamicList::accepts(const HLConfigChannel *channel) const
{
    for (const HLConfigChannelsFilter *filter : m_filters) {
        if (!filter->accept(channel))
            return false;
    }
    return true;
}

bool HLConfigChannelsRefDynamicList::watchesEnableState() const
{
    for (const HLConfigChannelsFilter *filter : m_filters) {
        if (filter->watchesEnableState())
            return true;
    }
    return false;
}

void HLConfigChannelsRefDynamicList::watch(const QList<HLConfigChannel *> &channels)
{
    // UniqueConnection keeps a channel seen twice, by reevaluate() and by an append, from being
    // connected twice.
    for (HLConfigChannel *channel : channels)
        connect(channel, &HLConfigChannel::enableStateChanged, this, &HLConfigChannelsRefDynamicList::onChannelStateChanged,
                Qt::UniqueConnection);
}

void HLConfigChannelsRefDynamicList::unwatch(const QList<HLConfigChannel *> &channels)
{
    for (HLConfigChannel *channel : channels)
        disconnect(channel, &HLConfigChannel::enableStateChanged, this, &HLConfigChannelsRefDynamicList::onChannelStateChanged);
}

void HLConfigChannelsRefDynamicList::reorder()
{
    QList<HLConfigChannel *> ordered;
    ordered.reserve(m_set.size());
    if (m_base) {
        for (HLConfigChannel *channel : m_base->channels()) {
            if (m_set.contains(channel))
                ordered.append(channel);
        }
    }
    m_channels = ordered;
}

void HLConfigChannelsRefDynamicList::reevaluate()
{
    const QList<HLConfigChannel *> all = m_base ? m_base->channels() : QList<HLConfigChannel *>();
    const bool watching = watchesEnableState();
    // Enable-state connections follow whether any filter watches now and are toggled over the
    // whole base list.
    if (watching && !m_watching)
        watch(all);
    else if (!watching && m_watching)
        unwatch(all);
    m_watching = watching;

    QList<HLConfigChannel *> now;
    QList<HLConfigChannel *> entered;
    QSet<const HLConfigChannel *> nowSet;
    for (HLConfigChannel *channel : all) {
        if (!accepts(channel))
            continue;
        now.append(channel);
        nowSet.insert(channel);
        if (!m_set.contains(channel))
            entered.append(channel);
    }
    QList<HLConfigChannel *> left;
    for (HLConfigChannel *channel : std::as_const(m_channels)) {
        if (!nowSet.contains(channel))
            left.append(channel);
    }
    // Members that stayed but changed their relative order.
    QList<HLConfigChannel *> stayedBefore;
    for (HLConfigChannel *channel : std::as_const(m_channels)) {
        if (nowSet.contains(channel))
            stayedBefore.append(channel);
    }
    QList<HLConfigChannel *> stayedNow;
    for (HLConfigChannel *channel : std::as_const(now)) {
        if (m_set.contains(channel))
            stayedNow.append(channel);
    }

    // State is stored before any signal, so receivers calling channels() see the new list.
    // Example: old [A,B,C] and new [B,A,C,D] give entered [D], no left, and stayed [A,B,C] against
    // [B,A,C], so channelsMoved([B,A,C]) follows.
    m_channels = now;
    m_set = nowSet;
    if (!left.isEmpty())
        Q_EMIT channelsRemoved(left);
    if (!entered.isEmpty())
        Q_EMIT channelsAppend(entered);
    if (stayedBefore != stayedNow)
        Q_EMIT channelsMoved(stayedNow);
}

void HLConfigChannelsRefDynamicList::onBaseAppend(const QList<HLConfigChannel *> &channels)
{
    // New channels are watched even when rejected now, so a later enable change can admit them.
    if (m_watching)
        watch(channels);
    QList<HLConfigChannel *> entered;
    bool allNew = true;
    for (HLConfigChannel *channel : channels) {
        if (m_set.contains(channel)) {
            allNew = false;
        } else if (accepts(channel)) {
            entered.append(channel);
            m_set.insert(channel);
        }
    }
    // Example: the base becomes [A,B,C,D,E] by appending [D,E] and only E is accepted, so E is
    // simply appended; an append in the middle, or one including a member, takes reorder().
    if (entered.isEmpty())
        return;
    // Channels added at the end of the underlying list (a device added or
    // loaded) enter at the end; only others need the whole list in order.
    if (allNew && endsWith(m_base->channels(), channels))
        m_channels += entered;
    else
        reorder();
    Q_EMIT channelsAppend(entered);
}

bool HLConfigChannelsRefDynamicList::endsWith(const QList<HLConfigChannel *> &all, const QList<HLConfigChannel *> &tail)
{
    // The tail is compared with the last tail.size() entries of all; an empty tail always matches.
    return tail.size() <= all.size() && std::equal(tail.cbegin(), tail.cend(), all.cend() - tail.size());
}

void HLConfigChannelsRefDynamicList::onBaseRemoved(const QList<HLConfigChannel *> &channels)
{
    if (m_watching)
        unwatch(channels);
    QList<HLConfigChannel *> left;
    for (HLConfigChannel *channel : channels) {
        // QSet::remove() returns true only for members, so channels this list never held are
        // skipped.
        if (m_set.remove(channel))
            left.append(channel);
    }
    if (left.isEmpty())
        return;
    // Look only as far as the last channel that left: a document is
    // cleared from its first device on.
    auto end = m_channels.begin();
    // Stops just past the left.size()-th non-member. Example: [A,B,C,D,E] losing A and B stops at
    // C, so only [A,B] is compacted.
    for (qsizetype found = 0; found < left.size() && end != m_channels.end(); ++end) {
        if (!m_set.contains(*end))
            ++found;
    }
    const auto gone = [this](HLConfigChannel *channel) { return !m_set.contains(channel); };
    m_channels.erase(std::remove_if(m_channels.begin(), end, gone), end);
    Q_EMIT channelsRemoved(left);
}

void HLConfigChannelsRefDynamicList::onBaseMoved(const QList<HLConfigChannel *> &channels)
{
    // Only moves of members matter; the order is rebuilt from the base, and a signal is sent only
    // if it actually changed.
    QList<HLConfigChannel *> moved;
    for (HLConfigChannel *channel : channels) {
        if (m_set.contains(channel))
            moved.append(channel);
    }
    if (moved.isEmpty())
        return;
    const QList<HLConfigChannel *> before = m_channels;
    reorder();
    if (before != m_channels)
        Q_EMIT channelsMoved(moved);
}

void HLConfigChannelsRefDynamicList::onChannelStateChanged()
{
    // The sender is the channel whose enabled state changed; nothing else is re-read.
    auto *channel = qobject_cast<HLConfigChannel *>(sender());
    if (!channel)
        return;
    const bool in = m_set.contains(channel);
    const bool accepted = accepts(channel);
    if (accepted == in)
        return;
    if (accepted) {
        m_set.insert(channel);
        // An entering channel is placed into base order by reorder() rather than appended.
        reorder();
        Q_EMIT channelsAppend({channel});
    } else {
        m_set.remove(channel);
        m_channels.removeOne(channel);
        Q_EMIT channelsRemoved({channel});
    }
}
