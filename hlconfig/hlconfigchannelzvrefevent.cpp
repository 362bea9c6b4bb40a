#include "hlconfig/hlconfigchannelzvrefevent.h"

#include <QCoreApplication>

#include "hlconfig/hlconfigchannelzvevent.h"
#include "hlconfig/hlconfigchannelzvrefeventfilter.h"
#include "hlconfig/hlconfigdevice.h"
#include "xwmeas/zvconfigrefevent.h"
#include "xwmeas/zveventconfig.h"

HLConfigChannelZvRefEvent::HLConfigChannelZvRefEvent(HLConfigDeviceZv *owner, XwMeas::ZvConfigRefEvent *ref,
                                                     QObject *parent)
    : HLConfigChannelZvRef(owner, ref, parent)
{
    start(new HLConfigChannelZvRefEventFilter(ref, ownDevice()));
}

XwMeas::ZvConfigRefEvent *HLConfigChannelZvRefEvent::eventRef() const
{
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
    return QCoreApplication::translate("HLConfigChannelZvRefEvent", "Event %1").arg(ref->eventNum() + 1);
}

bool HLConfigChannelZvRefEvent::bindTo(HLConfigDeviceChannel *channel)
{
    auto *event = qobject_cast<HLConfigChannelZvEvent *>(channel);
    XwMeas::ZvConfigRefEvent *ref = eventRef();
    if (!ref || !event || !event->device()->zvObject())
        return false;
    ref->setDeviceId(deviceIdFor(event->device()));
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
    eventRef()->setEventNum(num);
}
