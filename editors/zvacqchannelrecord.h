#pragma once

#include "hlconfig/hlconfigchannelzvacq.h"
#include "xwmeas/zvacqchannelconfig.h"
#include "xwmeas/zvacqchannelphasetrigconfig.h"
#include "xwmeas/zvacqsensorconfig.h"

// The parts of an acquisition channel row that the columns show and edit.
// Every accessor answers null for a row that is not an acquisition channel,
// and the phase trigger is null while the channel's type has none (a row
// of the "Phase Trigger" table can be asked once more before it leaves).
namespace ZvAcqChannelRecord {

inline HLConfigChannelZvAcq *channel(HLConfigChannel *record)
{
    return qobject_cast<HLConfigChannelZvAcq *>(record);
}

inline XwMeas::ZvAcqChannelConfig *config(HLConfigChannel *record)
{
    HLConfigChannelZvAcq *acq = channel(record);
    return acq ? acq->acqConfig() : nullptr;
}

inline XwMeas::ZvAcqSensorConfig *sensor(HLConfigChannel *record)
{
    XwMeas::ZvAcqChannelConfig *acq = config(record);
    return acq ? acq->sensor() : nullptr;
}

inline XwMeas::ZvAcqChannelPhaseTrigConfig *phaseTrig(HLConfigChannel *record)
{
    XwMeas::ZvAcqChannelConfig *acq = config(record);
    return acq ? acq->phaseTrig() : nullptr;
}

// The channel's own switch; choices are locked while it is off.
inline bool isOwnEnabled(HLConfigChannel *record)
{
    return record && record->isOwnEnabled();
}

} // namespace ZvAcqChannelRecord
