/*
 * Mirrors the controller's enabled channels rather than all of them, forwarding the controller's
 * enabled-list change signals as its own. The controller must be non-null at construction because
 * its config() is read; after it is destroyed, the guarded pointer is null, channels() returns an
 * empty list and clone() returns null.
 */
#include "hlconfig/hlconfigchannelsrefbaseallenabled.h"

#include "hlconfig/hlconfigchannelsctl.h"

HLConfigChannelsRefBaseAllEnabled::HLConfigChannelsRefBaseAllEnabled(HLConfigChannelsCtl *ctl, QObject *parent)
    : HLConfigChannelsRef(ctl->config(), parent)
    , m_ctl(ctl)
{
    connect(ctl, &HLConfigChannelsCtl::enabledChannelsAppend, this, &HLConfigChannelsRef::channelsAppend);
    connect(ctl, &HLConfigChannelsCtl::enabledChannelsRemoved, this, &HLConfigChannelsRef::channelsRemoved);
    connect(ctl, &HLConfigChannelsCtl::enabledChannelsMoved, this, &HLConfigChannelsRef::channelsMoved);
}

QList<HLConfigChannel *> HLConfigChannelsRefBaseAllEnabled::channels() const
{
    return m_ctl ? m_ctl->enabledChannels() : QList<HLConfigChannel *>();
}

HLConfigChannelsRef *HLConfigChannelsRefBaseAllEnabled::clone(QObject *parent) const
{
    return m_ctl ? new HLConfigChannelsRefBaseAllEnabled(m_ctl, parent) : nullptr;
}
