/*
 * Gives the two ends of the valid signal range one class, chosen by the bound, and adds a
 * cross-check on the pair. Both cells run the same isValid test on the stored minimum and maximum,
 * so they are flagged together. toolTip supplies the reason only while that test fails. Writing
 * never refuses, so an inverted pair can be entered on the way to a correct one.
 */
#include "editors/zvacqsensorconfigparamvalidrange.h"

#include <QCoreApplication>

#include "editors/zvacqchannelrecord.h"
#include "xwmeas/zvacqsensorconfig.h"
#include "xwmeas/zvacqsensortype.h"

ZvAcqSensorConfigParamValidRange::ZvAcqSensorConfigParamValidRange(Bound bound)
    : m_bound(bound)
{
}

QString ZvAcqSensorConfigParamValidRange::name() const
{
    return m_bound == Min ? QCoreApplication::translate("ZvAcqChannelsConfigTransducerModel", "Min valid")
                          : QCoreApplication::translate("ZvAcqChannelsConfigTransducerModel", "Max valid");
}

bool ZvAcqSensorConfigParamValidRange::isValid(HLConfigChannel *record) const
{
    const XwMeas::ZvAcqSensorConfig *sensor = ZvAcqChannelRecord::sensor(record);
    // A row without a sensor, or a type without the setting, counts as valid, so empty or disabled
    // cells never show the error. E.g. min 20 and max 4 fails, min 4 and max 20 passes, and equal
    // ends fail because the test is strict.
    return !sensor || !applies(sensor) || sensor->validMin() < sensor->validMax();
}

QString ZvAcqSensorConfigParamValidRange::toolTip(HLConfigChannel *record) const
{
    // An empty tool tip while the pair is in order.
    if (isValid(record))
        return QString();
    return QCoreApplication::translate("ZvAcqChannelsConfigTransducerModel",
                                       "Min valid is at or above Max valid: no signal would count as valid.");
}

bool ZvAcqSensorConfigParamValidRange::applies(const XwMeas::ZvAcqSensorConfig *sensor) const
{
    // Both ends are shown where the type has an upper end.
    return sensor->sensorType()->hasValidMax(sensor->conType());
}

double ZvAcqSensorConfigParamValidRange::read(const XwMeas::ZvAcqSensorConfig *sensor) const
{
    return m_bound == Min ? sensor->validMin() : sensor->validMax();
}

bool ZvAcqSensorConfigParamValidRange::write(XwMeas::ZvAcqSensorConfig *sensor, double value)
{
    if (m_bound == Min)
        sensor->setValidMin(value);
    else
        sensor->setValidMax(value);
    return true;
}

QString ZvAcqSensorConfigParamValidRange::unitSuffix(const XwMeas::ZvAcqSensorConfig *sensor) const
{
    return symbolSuffix(sensor->sensorType()->outputUnit());
}
