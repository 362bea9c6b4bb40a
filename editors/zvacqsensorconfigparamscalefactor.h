#pragma once

#include "editors/zvacqsensorconfigparamdouble.h"

// "Scale factor": the sensor's sensitivity, e.g. in mV/g or V/mm, from
// 0.001 up. The measuring range follows.
class ZvAcqSensorConfigParamScaleFactor : public ZvAcqSensorConfigParamDouble
{
public:
    QString name() const override;
    double minimum(HLConfigChannel *) const override { return 0.001; }

protected:
    bool applies(const XwMeas::ZvAcqSensorConfig *sensor) const override;
    double read(const XwMeas::ZvAcqSensorConfig *sensor) const override;
    bool write(XwMeas::ZvAcqSensorConfig *sensor, double value) override;
    // " numerator/denominator", the denominator in parentheses when it is
    // itself a quotient; nothing when both are the same unit.
    QString unitSuffix(const XwMeas::ZvAcqSensorConfig *sensor) const override;
};
