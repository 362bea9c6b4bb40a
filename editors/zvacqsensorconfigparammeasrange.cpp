/*
 * Serves both ends of the measuring range from one class. The bound chosen at construction decides
 * the column name, the lower limit, whether the cell applies, which sensor getter and setter are
 * used, and the physical-unit suffix, so one type backs both columns.
 */
#include "editors/zvacqsensorconfigparammeasrange.h"

#include <QCoreApplication>

#include "xwmeas/zvacqsensorconfig.h"
#include "xwmeas/zvacqsensortype.h"

ZvAcqSensorConfigParamMeasRange::ZvAcqSensorConfigParamMeasRange(Bound bound)
    : m_bound(bound)
{
}

QString ZvAcqSensorConfigParamMeasRange::name() const
{
    return m_bound == Min ? QCoreApplication::translate("ZvAcqChannelsConfigTransducerModel", "Min meas value")
                          : QCoreApplication::translate("ZvAcqChannelsConfigTransducerModel", "Max meas value");
}

// For Max the lower limit becomes one step, 0.001, so the cell cannot go down to 0 or below. Min
// keeps the base class's -99999.
double ZvAcqSensorConfigParamMeasRange::minimum(HLConfigChannel *record) const
{
    // The smallest positive value the cell can show.
    return m_bound == Max ? step(record) : ZvAcqSensorConfigParamDouble::minimum(record);
}

bool ZvAcqSensorConfigParamMeasRange::applies(const XwMeas::ZvAcqSensorConfig *sensor) const
{
    const XwMeas::ZvAcqSensorType *type = sensor->sensorType();
    const bool computable = type->isPhysicalRangeComputable(sensor->conType());
    return m_bound == Max ? computable : computable && type->hasOffset(sensor->conType());
}

double ZvAcqSensorConfigParamMeasRange::read(const XwMeas::ZvAcqSensorConfig *sensor) const
{
    return m_bound == Min ? sensor->physicalMin() : sensor->physicalMax();
}

bool ZvAcqSensorConfigParamMeasRange::write(XwMeas::ZvAcqSensorConfig *sensor, double value)
{
    if (m_bound == Min) {
        sensor->setPhysicalMin(value);
        return true;
    }
    // Written as a negated "greater than" so that NaN is refused too: every comparison with NaN is
    // false, so NaN would pass a "value <= 0.0" test.
    if (!(value > 0.0))
        return false;
    sensor->setPhysicalMax(value);
    return true;
}

QString ZvAcqSensorConfigParamMeasRange::unitSuffix(const XwMeas::ZvAcqSensorConfig *sensor) const
{
    return symbolSuffix(sensor->sensorType()->physicalUnit());
}
