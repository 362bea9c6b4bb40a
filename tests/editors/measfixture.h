#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include "acqchannelsfixture.h"
#include "hlconfig/hlconfigchannelzvmeas.h"
#include "xwmeas/zvacqchanneltype.h"
#include "xwmeas/zvmeasconfig.h"

// Access to the measurements of a test document's modules. A new
// acquisition channel holds an acceleration (measurement 1) and a velocity
// (measurement 2); a phase-trigger channel one rotational speed.
namespace MeasFixture {

inline XwMeas::ZvMeasConfig *meas(const HLConfigDevice *device, int channel, int number)
{
    return AcqChannelsFixture::acq(device, channel)->measByNumber(number);
}

inline HLConfigChannelZvMeas *measChannel(const HLConfigDevice *device, int channel, int number)
{
    return AcqChannelsFixture::acqChannel(device, channel)->measChannels().at(number);
}

inline void makePhaseTrigger(const HLConfigDevice *device, int channel)
{
    AcqChannelsFixture::acq(device, channel)->setType(XwMeas::ZvAcqChannelTypes::phaseTrigger());
}

} // namespace MeasFixture
