/*
 * Accepts only acquisition channels whose configuration currently has a phase trigger. It keeps
 * watching each channel it has been asked about. When a channel's answer flips, it calls
 * setModified.
 */
#include "editors/zvacqchannelsconfigphasetriggerfilter.h"

#include "hlconfig/hlconfigchannelzvacq.h"
#include "xwmeas/zvacqchannelconfig.h"

namespace {

bool hasPhaseTrig(const HLConfigChannel *channel)
{
    const auto *acq = qobject_cast<const HLConfigChannelZvAcq *>(channel);
    return acq && acq->acqConfig()->phaseTrig();
}

} // namespace

ZvAcqChannelsConfigPhaseTriggerFilter::ZvAcqChannelsConfigPhaseTriggerFilter(QObject *parent)
    : HLConfigChannelsFilter(parent)
{
}

bool ZvAcqChannelsConfigPhaseTriggerFilter::accept(const HLConfigChannel *channel) const
{
    // Channels that are not acquisition channels are refused and never followed.
    if (!qobject_cast<const HLConfigChannelZvAcq *>(channel))
        return false;
    const bool accepted = hasPhaseTrig(channel);
    follow(channel, accepted);
    return accepted;
}

void ZvAcqChannelsConfigPhaseTriggerFilter::follow(const HLConfigChannel *channel, bool hasPhaseTrig) const
{
    // A channel asked about again only has its remembered answer updated. The signals are
    // connected once per channel, so onChannelModified never runs twice for one change.
    const auto found = m_followed.find(channel);
    if (found != m_followed.end()) {
        *found = hasPhaseTrig;
        return;
    }
    m_followed.insert(channel, hasPhaseTrig);
    // Asked from a const predicate; following is bookkeeping, not a change.
    auto *self = const_cast<ZvAcqChannelsConfigPhaseTriggerFilter *>(this);
    connect(channel, &HLStoredObject::modified, self, &ZvAcqChannelsConfigPhaseTriggerFilter::onChannelModified);
    // The entry is dropped when its channel is destroyed, so the map holds no pointer to a deleted
    // channel.
    connect(channel, &QObject::destroyed, self, [self](QObject *gone) { self->m_followed.remove(gone); });
}

void ZvAcqChannelsConfigPhaseTriggerFilter::onChannelModified()
{
    const auto *channel = qobject_cast<const HLConfigChannel *>(sender());
    const auto found = m_followed.find(channel);
    if (!channel || found == m_followed.end())
        return;
    const bool now = hasPhaseTrig(channel);
    // Only a change of the answer counts. For example, a remembered false that is now true is
    // stored and calls setModified, while other modifications of the channel are ignored.
    if (*found == now)
        return;
    *found = now;
    setModified();
}
