#pragma once

#include "editors/zvacqsensorconfigparamdouble.h"

// "Min valid" and "Max valid": the ends of the sensor's valid output
// signal, in the sensor type's output unit. The measuring range follows.
// Either value may be typed first, so a minimum at or above the maximum is
// taken but both cells show it on the error background with the reason.
class ZvAcqSensorConfigParamValidRange : public ZvAcqSensorConfigParamDouble
{
public:
    enum Bound { Min, Max };
    explicit ZvAcqSensorConfigParamValidRange(Bound bound);

    QString name() const override;
    bool isValid(HLConfigChannel *record) const override;
    QString toolTip(HLConfigChannel *record) const override;

protected:
    bool applies(const XwMeas::ZvAcqSensorConfig *sensor) const override;
    double read(const XwMeas::ZvAcqSensorConfig *sensor) const override;
    bool write(XwMeas::ZvAcqSensorConfig *sensor, double value) override;
    QString unitSuffix(const XwMeas::ZvAcqSensorConfig *sensor) const override;

private:
    Bound m_bound;
};
