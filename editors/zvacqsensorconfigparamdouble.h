#pragma once

#include "uikit/tableparameterdouble.h"

class HLConfigChannel;

namespace XwMeas {
class Unit;
class ZvAcqSensorConfig;
}

// A number of the channel's transducer: 135 wide, three decimals in steps
// of 0.001, limited to ±99999 unless a column narrows that. The column
// applies only where the sensor type has the setting; values outside the
// limits are refused. Each edit calls the sensor's setter, which brings the
// values derived from it along.
class ZvAcqSensorConfigParamDouble : public TableParameterDouble<HLConfigChannel *>
{
public:
    int width() const override { return 135; }
    int decimals(HLConfigChannel *) const override { return 3; }
    double step(HLConfigChannel *) const override { return 0.001; }
    double maximum(HLConfigChannel *) const override { return 99999.0; }
    double minimum(HLConfigChannel *) const override { return -99999.0; }

    bool isEnabled(HLConfigChannel *record) const final;
    double value(HLConfigChannel *record) const final;
    bool setValue(HLConfigChannel *record, double value) final;
    QString suffix(HLConfigChannel *record) const final;

protected:
    virtual bool applies(const XwMeas::ZvAcqSensorConfig *sensor) const = 0;
    virtual double read(const XwMeas::ZvAcqSensorConfig *sensor) const = 0;
    // False when the model refuses the value.
    virtual bool write(XwMeas::ZvAcqSensorConfig *sensor, double value) = 0;
    virtual QString unitSuffix(const XwMeas::ZvAcqSensorConfig *sensor) const = 0;

    // A blank and the unit's symbol; nothing for a unit without one.
    static QString symbolSuffix(const XwMeas::Unit *unit);
};
