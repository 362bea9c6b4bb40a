/*
 * Mirrors the module's event list as event channels in the device's channel source. The
 * constructor builds a channel for each existing event, then follows the append and remove
 * signals; m_channels keeps creation order, which event references scan by number.
 */
#include "hlconfig/hlconfigchannelzveventsctl.h"

#include "hlconfig/hlconfigchannelzvevent.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicechannelsource.h"
#include "hlconfig/hlconfigdevicezv.h"
#include "xwmeas/zvconfig.h"
#include "xwmeas/zveventsconfig.h"

HLConfigChannelZvEventsCtl::HLConfigChannelZvEventsCtl(HLConfigDeviceZv *owner)
    : HLConfigObject(owner->config(), owner)
    , m_owner(owner)
{
    XwMeas::ZvEventsConfig *events = owner->zvConfig()->events();
    for (XwMeas::ZvEventConfig *event : events->events())
        onEventAppend(event);
    connect(events, &XwMeas::ZvEventsConfig::eventAppend, this, &HLConfigChannelZvEventsCtl::onEventAppend);
    connect(events, &XwMeas::ZvEventsConfig::eventRemoved, this, &HLConfigChannelZvEventsCtl::onEventRemoved);
}

HLConfigChannelZvEvent *HLConfigChannelZvEventsCtl::channelFor(const XwMeas::ZvEventConfig *event) const
{
    for (HLConfigChannelZvEvent *channel : m_channels) {
        if (channel->eventConfig() == event)
            return channel;
    }
    return nullptr;
}

void HLConfigChannelZvEventsCtl::onEventAppend(XwMeas::ZvEventConfig *event)
{
    // Duplicate guard: an event that already has a channel never gets a second one.
    if (channelFor(event))
        return;
    HLConfigDeviceChannelSource *source = m_owner->device()->channelSource();
    auto *channel = new HLConfigChannelZvEvent(source, event);
    // Listed here before it is added to the source, so channelFor() already finds it while the
    // source reacts.
    m_channels.append(channel);
    source->addChannel(channel);
}

void HLConfigChannelZvEventsCtl::onEventRemoved(XwMeas::ZvEventConfig *event)
{
    HLConfigChannelZvEvent *channel = channelFor(event);
    if (!channel)
        return;
    // Dropped from the list first, so channelFor() no longer returns it while the source removes
    // it.
    m_channels.removeOne(channel);
    m_owner->device()->channelSource()->removeChannel(channel);
}

// Nothing is stored: the channels are rebuilt from the module's events.
void HLConfigChannelZvEventsCtl::loadJson(const QJsonObject &obj, XwError &err)
{
    Q_UNUSED(obj);
    Q_UNUSED(err);
}

void HLConfigChannelZvEventsCtl::saveJson(QJsonObject &obj) const
{
    Q_UNUSED(obj);
}
