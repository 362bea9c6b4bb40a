#pragma once

#include "hlconfig/hlconfigchannelzvref.h"

class HLConfigChannelZvMeas;

namespace XwMeas {
class ZvConfigRefMeas;
}

// A measurement reference (of a measurement condition) resolved to its
// measurement channel.
class HLConfigChannelZvRefMeas : public HLConfigChannelZvRef
{
    Q_OBJECT
public:
    HLConfigChannelZvRefMeas(HLConfigDeviceZv *owner, XwMeas::ZvConfigRefMeas *ref, QObject *parent = nullptr);

    XwMeas::ZvConfigRefMeas *measRef() const;
    HLConfigChannelZvMeas *measChannel() const;

    // "<acquisition channel>: <measurement>", from the matched channel, else
    // from the reference's channel number and measurement type.
    QString channelText() const override;

    // Points the reference at `channel` (valid, its device, acquisition
    // channel, number and type). False, and nothing changes, for a channel
    // that is not a module's measurement channel, or one of another module
    // without a device identifier.
    bool bindTo(HLConfigDeviceChannel *channel);
    void unbind();

    HLConfigChannelZvRefFilter *createFilter(QObject *parent = nullptr) const override;

protected:
    bool acceptTarget(const HLConfigDeviceChannel *channel) const override;
    HLConfigDeviceChannel *ownTarget(const QSet<const HLConfigChannel *> &excluded) const override;
    void followNumber(int num) override;
};
