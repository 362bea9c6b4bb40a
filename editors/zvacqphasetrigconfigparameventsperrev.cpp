/*
 * Reads and writes a channel's trigger events per revolution through the trigger fetched by
 * ZvAcqChannelRecord::phaseTrig(). When that trigger is null, the cell is disabled, reads 0 and
 * refuses writes.
 */
#include "editors/zvacqphasetrigconfigparameventsperrev.h"

#include <QCoreApplication>

#include "editors/zvacqchannelrecord.h"

QString ZvAcqPhaseTrigConfigParamEventsPerRev::name() const
{
    return QCoreApplication::translate("ZvAcqChannelsConfigPhaseTriggerModel", "Events Per Revolution");
}

bool ZvAcqPhaseTrigConfigParamEventsPerRev::isEnabled(HLConfigChannel *record) const
{
    return ZvAcqChannelRecord::phaseTrig(record) != nullptr;
}

int ZvAcqPhaseTrigConfigParamEventsPerRev::value(HLConfigChannel *record) const
{
    const XwMeas::ZvAcqChannelPhaseTrigConfig *trigger = ZvAcqChannelRecord::phaseTrig(record);
    // 0 lies outside the 1 to 99999 range, but it is only shown in a disabled cell.
    return trigger ? trigger->eventsPerRev() : 0;
}

bool ZvAcqPhaseTrigConfigParamEventsPerRev::setValue(HLConfigChannel *record, int value)
{
    XwMeas::ZvAcqChannelPhaseTrigConfig *trigger = ZvAcqChannelRecord::phaseTrig(record);
    // Out-of-range values, for example 0 or 100000, return false and leave the trigger unchanged.
    if (!trigger || value < minimum(record) || value > maximum(record))
        return false;
    trigger->setEventsPerRev(value);
    return true;
}
