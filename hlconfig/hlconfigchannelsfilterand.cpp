/*
 * Combines filters by logical AND. accept() stops at the first filter that rejects, and
 * watchesEnableState() is true as soon as any child watches. Children are reparented to the
 * combination, their modified() is relayed as its own, and a destroyed child drops out of the
 * list.
 */
#include "hlconfig/hlconfigchannelsfilterand.h"

HLConfigChannelsFilterAnd::HLConfigChannelsFilterAnd(const QList<HLConfigChannelsFilter *> &filters, QObject *parent)
    : HLConfigChannelsFilter(parent)
{
    for (HLConfigChannelsFilter *filter : filters)
        addFilter(filter);
}

void HLConfigChannelsFilterAnd::addFilter(HLConfigChannelsFilter *filter)
{
    // Null and already present filters are ignored, so no filter is connected twice.
    if (!filter || m_filters.contains(filter))
        return;
    filter->setParent(this);
    m_filters.append(filter);
    connect(filter, &HLConfigChannelsFilter::modified, this, &HLConfigChannelsFilter::modified);
    connect(filter, &QObject::destroyed, this, [this, filter] { m_filters.removeOne(filter); });
}

bool HLConfigChannelsFilterAnd::accept(const HLConfigChannel *channel) const
{
    for (const HLConfigChannelsFilter *filter : m_filters) {
        if (!filter->accept(channel))
            return false;
    }
    return true;
}

bool HLConfigChannelsFilterAnd::watchesEnableState() const
{
    for (const HLConfigChannelsFilter *filter : m_filters) {
        if (filter->watchesEnableState())
            return true;
    }
    return false;
}
