/*
 * Binds the offset column to the sensor's offset getter and setter. The cell exists only where the
 * sensor type reports an offset for the sensor's connection type, and writing never refuses, so
 * the column's ±99999 limits are the only bound on what reaches setOffset.
 */
#include "editors/zvacqsensorconfigparamoffset.h"

#include <QCoreApplication>

#include "xwmeas/zvacqsensorconfig.h"
#include "xwmeas/zvacqsensortype.h"

QString ZvAcqSensorConfigParamOffset::name() const
{
    return QCoreApplication::translate("ZvAcqChannelsConfigTransducerModel", "Offset");
}

bool ZvAcqSensorConfigParamOffset::applies(const XwMeas::ZvAcqSensorConfig *sensor) const
{
    return sensor->sensorType()->hasOffset(sensor->conType());
}

double ZvAcqSensorConfigParamOffset::read(const XwMeas::ZvAcqSensorConfig *sensor) const
{
    return sensor->offset();
}

bool ZvAcqSensorConfigParamOffset::write(XwMeas::ZvAcqSensorConfig *sensor, double value)
{
    sensor->setOffset(value);
    return true;
}

QString ZvAcqSensorConfigParamOffset::unitSuffix(const XwMeas::ZvAcqSensorConfig *sensor) const
{
    return symbolSuffix(sensor->sensorType()->outputUnit());
}
