#pragma once

#include "hlconfig/hlconfigchannelzvref.h"

class HLConfigChannelZvEvent;

namespace XwMeas {
class ZvConfigRefEvent;
}

// An event reference (of a relay) resolved to its event channel.
class HLConfigChannelZvRefEvent : public HLConfigChannelZvRef
{
    Q_OBJECT
public:
    HLConfigChannelZvRefEvent(HLConfigDeviceZv *owner, XwMeas::ZvConfigRefEvent *ref, QObject *parent = nullptr);

    XwMeas::ZvConfigRefEvent *eventRef() const;
    HLConfigChannelZvEvent *eventChannel() const;

    // The matched event's name, else "Event <number + 1>".
    QString channelText() const override;

    // Points the reference at `channel` (valid, its device and event
    // number). False, and nothing changes, for a channel that is not a
    // module's event channel.
    bool bindTo(HLConfigDeviceChannel *channel);
    void unbind();

protected:
    void followNumber(int num) override;
};
