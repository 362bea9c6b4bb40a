#pragma once

#include "editors/zvacqsensorconfigparamdouble.h"

namespace XwMeas {
class ZvConfigOptionalVal;
}

// "DC check: short" and "DC check: open": the threshold of a circuit check,
// in the output unit, shown where the sensor type uses the check for the
// sensor's connection method. Where the type lets the check be switched, the
// cell also carries a check box for it.
class ZvAcqSensorConfigParamDcCheck : public ZvAcqSensorConfigParamDouble
{
public:
    enum Check { Short, Open };
    explicit ZvAcqSensorConfigParamDcCheck(Check check);

    QString name() const override;
    bool isCheckable(HLConfigChannel *record) const override;
    int checkState(HLConfigChannel *record) const override;
    bool setCheckState(HLConfigChannel *record, int state) override;

protected:
    bool applies(const XwMeas::ZvAcqSensorConfig *sensor) const override;
    double read(const XwMeas::ZvAcqSensorConfig *sensor) const override;
    bool write(XwMeas::ZvAcqSensorConfig *sensor, double value) override;
    QString unitSuffix(const XwMeas::ZvAcqSensorConfig *sensor) const override;

private:
    XwMeas::ZvConfigOptionalVal *checkOf(const XwMeas::ZvAcqSensorConfig *sensor) const;

    Check m_check;
};
