#pragma once

#include "editors/zvacqsensorconfigparamdouble.h"

// "Offset": the sensor's output offset, in the output unit, for sensor
// types that have one.
class ZvAcqSensorConfigParamOffset : public ZvAcqSensorConfigParamDouble
{
public:
    QString name() const override;

protected:
    bool applies(const XwMeas::ZvAcqSensorConfig *sensor) const override;
    double read(const XwMeas::ZvAcqSensorConfig *sensor) const override;
    bool write(XwMeas::ZvAcqSensorConfig *sensor, double value) override;
    QString unitSuffix(const XwMeas::ZvAcqSensorConfig *sensor) const override;
};
