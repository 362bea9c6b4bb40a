/*
 * Points a module configuration reference at an event. It recognises event channels through its
 * filter, finds its own device's target in the events controller's list, rewrites the reference's
 * device identifier and event number when bound to a channel, and shows the event's name or its
 * number from one.
 */
#include "hlconfig/hlconfigchannelzvrefevent.h"

#include <QCoreApplication>

#include "hlconfig/hlconfigchannelzvevent.h"
#include "hlconfig/hlconfigchannelzvrefeventfilter.h"
#include "hlconfig/hlconfigchannelzveventsctl.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicezv.h"
#include "xwmeas/zvconfigrefevent.h"
#include "xwmeas/zveventconfig.h"

HLConfigChannelZvRefEvent::HLConfigChannelZvRefEvent(HLConfigDeviceZv *owner, XwMeas::ZvConfigRefEvent *ref,
                                                     QObject *parent)
    : HLConfigChannelZvRef(owner, ref, parent)
{
    // Started here rather than in the base, so the overrides of acceptTarget() and ownTarget() are
    // the ones called.
    start();
}

XwMeas::ZvConfigRefEvent *HLConfigChannelZvRefEvent::eventRef() const
{
    // The base holds the reference given to this constructor, so the downcast holds; it reads null
    // once the reference is gone.
    return static_cast<XwMeas::ZvConfigRefEvent *>(configRef());
}

HLConfigChannelZvEvent *HLConfigChannelZvRefEvent::eventChannel() const
{
    return qobject_cast<HLConfigChannelZvEvent *>(channel());
}

QString HLConfigChannelZvRefEvent::channelText() const
{
    if (const HLConfigChannelZvEvent *event = eventChannel())
        return event->eventConfig()->fullName();
    const XwMeas::ZvConfigRefEvent *ref = eventRef();
    if (!ref)
        return QString();
    // Shown from one: event number 2 reads "Event 3".
    return QCoreApplication::translate("HLConfigChannelZvRefEvent", "Event %1").arg(ref->eventNum() + 1);
}

bool HLConfigChannelZvRefEvent::bindTo(HLConfigDeviceChannel *channel)
{
    auto *event = qobject_cast<HLConfigChannelZvEvent *>(channel);
    XwMeas::ZvConfigRefEvent *ref = eventRef();
    // Fails on a missing reference, on a channel that is not an event channel, or on a device
    // without a module configuration.
    if (!ref || !event || !event->device()->zvObject())
        return false;
    // Another module must be nameable, or the reference would point home.
    const QString deviceId = deviceIdFor(event->device());
    if (deviceId.isEmpty() && event->device() != ownDevice())
        return false;
    // The device and the number are written before the reference is marked valid.
    ref->setDeviceId(deviceId);
    ref->setEventNum(event->channelNumber());
    ref->setValid(true);
    return true;
}

void HLConfigChannelZvRefEvent::unbind()
{
    if (XwMeas::ZvConfigRefEvent *ref = eventRef())
        ref->setValid(false);
}

void HLConfigChannelZvRefEvent::followNumber(int num)
{
    // There is no null check here, because the base calls this only while the reference still
    // exists.
    eventRef()->setEventNum(num);
}

HLConfigChannelZvRefFilter *HLConfigChannelZvRefEvent::createFilter(QObject *parent) const
{
    return new HLConfigChannelZvRefEventFilter(eventRef(), ownDevice(), parent);
}

bool HLConfigChannelZvRefEvent::acceptTarget(const HLConfigDeviceChannel *channel) const
{
    return HLConfigChannelZvRefEventFilter::isTarget(eventRef(), channel);
}

HLConfigDeviceChannel *HLConfigChannelZvRefEvent::ownTarget(const QSet<const HLConfigChannel *> &excluded) const
{
    const XwMeas::ZvConfigRefEvent *ref = eventRef();
    const HLConfigDeviceZv *zv = ownDevice()->zvObject();
    if (!ref || !zv || !zv->eventsCtl())
        return nullptr;
    // The events controller keeps its channels in their order in the source.
    for (HLConfigChannelZvEvent *event : zv->eventsCtl()->channels()) {
        // excluded lets withdraw() skip the channel it just let go and take a later channel with
        // the same number.
        if (event->channelNumber() == ref->eventNum() && !excluded.contains(event))
            return event;
    }
    return nullptr;
}
