/*
 * Mirrors the channels controller's full list. Its three change signals are forwarded unchanged,
 * and channels() reads the controller on each call. The controller must be non-null at
 * construction because its config() is read; once it is destroyed, channels() returns an empty
 * list and clone() returns null.
 */
#include "hlconfig/hlconfigchannelsrefbaseall.h"

#include "hlconfig/hlconfigchannelsctl.h"

HLConfigChannelsRefBaseAll::HLConfigChannelsRefBaseAll(HLConfigChannelsCtl *ctl, QObject *parent)
    : HLConfigChannelsRef(ctl->config(), parent)
    , m_ctl(ctl)
{
    connect(ctl, &HLConfigChannelsCtl::channelsAppend, this, &HLConfigChannelsRef::channelsAppend);
    connect(ctl, &HLConfigChannelsCtl::channelsRemoved, this, &HLConfigChannelsRef::channelsRemoved);
    connect(ctl, &HLConfigChannelsCtl::channelsMoved, this, &HLConfigChannelsRef::channelsMoved);
}

QList<HLConfigChannel *> HLConfigChannelsRefBaseAll::channels() const
{
    return m_ctl ? m_ctl->channels() : QList<HLConfigChannel *>();
}

HLConfigChannelsRef *HLConfigChannelsRefBaseAll::clone(QObject *parent) const
{
    return m_ctl ? new HLConfigChannelsRefBaseAll(m_ctl, parent) : nullptr;
}
