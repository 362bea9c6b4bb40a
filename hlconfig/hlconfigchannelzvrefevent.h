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
    // module's event channel, or one of another module without a device
    // identifier.
    bool bindTo(HLConfigDeviceChannel *channel);
    void unbind();

    HLConfigChannelZvRefFilter *createFilter(QObject *parent = nullptr) const override;

protected:
    bool acceptTarget(const HLConfigDeviceChannel *channel) const override;
    HLConfigDeviceChannel *ownTarget(const QSet<const HLConfigChannel *> &excluded) const override;
    void followNumber(int num) override;
};
