#pragma once

#include "editors/zvacqsensorconfigparamdouble.h"

// "Min meas value" and "Max meas value": the measuring range derived from
// the valid signal range and the conversion, shown in the unit it is
// computed in (the sensor type's physical unit). Setting it derives the
// scale factor (and the offset) instead.
//
// The lower end is fixed at 0 for sensor types without an offset (the
// range is a swing around a bias), and it is not stored, so it only applies
// to types with an offset. The upper end must be above 0: the scale factor
// is computed by dividing by it.
class ZvAcqSensorConfigParamMeasRange : public ZvAcqSensorConfigParamDouble
{
public:
    enum Bound { Min, Max };
    explicit ZvAcqSensorConfigParamMeasRange(Bound bound);

    QString name() const override;
    double minimum(HLConfigChannel *record) const override;

protected:
    bool applies(const XwMeas::ZvAcqSensorConfig *sensor) const override;
    double read(const XwMeas::ZvAcqSensorConfig *sensor) const override;
    bool write(XwMeas::ZvAcqSensorConfig *sensor, double value) override;
    QString unitSuffix(const XwMeas::ZvAcqSensorConfig *sensor) const override;

private:
    Bound m_bound;
};
