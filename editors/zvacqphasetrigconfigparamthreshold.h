#pragma once

#include "uikit/tableparameterdouble.h"

class HLConfigChannel;

// "Threshold" (−24 to 24) and "Hysteresis" (0 to 12) of the phase trigger,
// in volts with two decimals.
class ZvAcqPhaseTrigConfigParamThreshold : public TableParameterDouble<HLConfigChannel *>
{
public:
    enum Part { Value, Hysteresis };
    explicit ZvAcqPhaseTrigConfigParamThreshold(Part part);

    QString name() const override;
    int width() const override { return 180; }
    int decimals(HLConfigChannel *) const override { return 2; }
    double step(HLConfigChannel *) const override { return 0.01; }
    double maximum(HLConfigChannel *) const override;
    double minimum(HLConfigChannel *) const override;
    QString suffix(HLConfigChannel *record) const override;
    // Only while the channel has a phase trigger.
    bool isEnabled(HLConfigChannel *record) const override;
    double value(HLConfigChannel *record) const override;
    bool setValue(HLConfigChannel *record, double value) override;

private:
    Part m_part;
};
