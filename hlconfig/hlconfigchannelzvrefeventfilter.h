/*
 * Declares the event-kind filter, which keeps the event reference typed so that acceptTarget can
 * read its event number.
 */
#pragma once

#include "hlconfig/hlconfigchannelzvreffilter.h"

namespace XwMeas {
class ZvConfigRefEvent;
}

// The event channel with the referenced event number.
class HLConfigChannelZvRefEventFilter : public HLConfigChannelZvRefFilter
{
    Q_OBJECT
public:
    HLConfigChannelZvRefEventFilter(const XwMeas::ZvConfigRefEvent *ref, const HLConfigDevice *ownDevice,
                                    QObject *parent = nullptr);

protected:
    bool acceptTarget(const HLConfigDeviceChannel *channel) const override;

private:
    // The same reference the base receives, held as the event type for eventNum().
    const XwMeas::ZvConfigRefEvent *m_eventRef;
};
