#pragma once

#include "hlconfig/hlconfigchannelzvreffilter.h"

namespace XwMeas {
class ZvConfigRefMeas;
}

// The measurement channel with the referenced acquisition channel and
// measurement number.
class HLConfigChannelZvRefMeasFilter : public HLConfigChannelZvRefFilter
{
    Q_OBJECT
public:
    HLConfigChannelZvRefMeasFilter(const XwMeas::ZvConfigRefMeas *ref, const HLConfigDevice *ownDevice,
                                   QObject *parent = nullptr);

protected:
    bool acceptTarget(const HLConfigDeviceChannel *channel) const override;

private:
    const XwMeas::ZvConfigRefMeas *m_measRef;
};
