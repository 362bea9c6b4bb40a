#pragma once

#include "editors/zvacqsensorconfigparamdouble.h"

// "Min valid" and "Max valid": the ends of the sensor's valid output
// signal, in the sensor type's output unit. The measuring range follows.
class ZvAcqSensorConfigParamValidRange : public ZvAcqSensorConfigParamDouble
{
public:
    enum Bound { Min, Max };
    explicit ZvAcqSensorConfigParamValidRange(Bound bound);

    QString name() const override;

protected:
    bool applies(const XwMeas::ZvAcqSensorConfig *sensor) const override;
    double read(const XwMeas::ZvAcqSensorConfig *sensor) const override;
    bool write(XwMeas::ZvAcqSensorConfig *sensor, double value) override;
    QString unitSuffix(const XwMeas::ZvAcqSensorConfig *sensor) const override;

private:
    Bound m_bound;
};
