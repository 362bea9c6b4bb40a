#pragma once

#include "hlconfig/hlconfigchannelzvacq.h"
#include "hlconfig/hlconfigchannelzvmeas.h"
#include "xwmeas/zvacqchannelconfig.h"
#include "xwmeas/zvmeasconfig.h"
#include "xwmeas/zvmeastype.h"

// The parts of a measurement row that the columns show and edit. Every
// accessor answers null for a row that is not a measurement channel.
namespace ZvMeasRecord {

inline HLConfigChannelZvMeas *channel(HLConfigChannel *record)
{
    return qobject_cast<HLConfigChannelZvMeas *>(record);
}

inline XwMeas::ZvMeasConfig *meas(HLConfigChannel *record)
{
    HLConfigChannelZvMeas *ch = channel(record);
    return ch ? ch->measConfig() : nullptr;
}

inline HLConfigChannelZvAcq *acqChannel(HLConfigChannel *record)
{
    HLConfigChannelZvMeas *ch = channel(record);
    return ch ? ch->acqChannel() : nullptr;
}

inline XwMeas::ZvAcqChannelConfig *acq(HLConfigChannel *record)
{
    XwMeas::ZvMeasConfig *m = meas(record);
    return m ? m->channel() : nullptr;
}

} // namespace ZvMeasRecord
