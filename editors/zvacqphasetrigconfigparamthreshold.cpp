/*
 * One class serves two columns of the trigger threshold, picked by m_part: the level itself or its
 * hysteresis. Each part has its own range. The suffix comes from the output unit of the channel's
 * sensor type. Reads and writes go through the trigger fetched by ZvAcqChannelRecord::phaseTrig(),
 * and a null trigger reads 0 and refuses writes.
 */
#include "editors/zvacqphasetrigconfigparamthreshold.h"

#include <QCoreApplication>

#include "editors/zvacqchannelrecord.h"
#include "xwmeas/unit.h"
#include "xwmeas/zvacqsensortype.h"
#include "xwmeas/zvconfighystval.h"

ZvAcqPhaseTrigConfigParamThreshold::ZvAcqPhaseTrigConfigParamThreshold(Part part)
    : m_part(part)
{
}

QString ZvAcqPhaseTrigConfigParamThreshold::name() const
{
    return m_part == Value ? QCoreApplication::translate("ZvAcqChannelsConfigPhaseTriggerModel", "Threshold")
                           : QCoreApplication::translate("ZvAcqChannelsConfigPhaseTriggerModel", "Hysteresis");
}

double ZvAcqPhaseTrigConfigParamThreshold::maximum(HLConfigChannel *) const
{
    // The threshold spans -24 to 24 and the hysteresis 0 to 12.
    return m_part == Value ? 24.0 : 12.0;
}

double ZvAcqPhaseTrigConfigParamThreshold::minimum(HLConfigChannel *) const
{
    return m_part == Value ? -24.0 : 0.0;
}

QString ZvAcqPhaseTrigConfigParamThreshold::suffix(HLConfigChannel *record) const
{
    // The trigger compares the sensor's output signal, in its output unit
    // (the volt).
    const XwMeas::ZvAcqSensorConfig *sensor = ZvAcqChannelRecord::sensor(record);
    // With no sensor, or no output unit, the suffix is empty.
    const XwMeas::Unit *unit = sensor ? sensor->sensorType()->outputUnit() : nullptr;
    const QString symbol = unit ? unit->symbol() : QString();
    // A unit symbol such as "V" becomes " V", so the value and its unit are spaced.
    return symbol.isEmpty() ? QString() : QLatin1Char(' ') + symbol;
}

bool ZvAcqPhaseTrigConfigParamThreshold::isEnabled(HLConfigChannel *record) const
{
    return ZvAcqChannelRecord::phaseTrig(record) != nullptr;
}

double ZvAcqPhaseTrigConfigParamThreshold::value(HLConfigChannel *record) const
{
    const XwMeas::ZvAcqChannelPhaseTrigConfig *trigger = ZvAcqChannelRecord::phaseTrig(record);
    if (!trigger)
        return 0.0;
    return m_part == Value ? trigger->threshold()->value() : trigger->threshold()->hysteresis();
}

bool ZvAcqPhaseTrigConfigParamThreshold::setValue(HLConfigChannel *record, double value)
{
    XwMeas::ZvAcqChannelPhaseTrigConfig *trigger = ZvAcqChannelRecord::phaseTrig(record);
    // The negated test also rejects NaN. Out-of-range values are refused too: for example 24.5 as
    // a threshold, or -0.5 as a hysteresis.
    if (!trigger || !(value >= minimum(record) && value <= maximum(record)))
        return false;
    if (m_part == Value)
        trigger->threshold()->setValue(value);
    else
        trigger->threshold()->setHysteresis(value);
    return true;
}
