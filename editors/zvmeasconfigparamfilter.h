#pragma once

#include "uikit/tableparameterdouble.h"

class HLConfigChannel;

namespace XwMeas {
class ZvMeasFilterConfig;
}

// "High Pass" or "Low Pass": the filter's frequency in hertz, with a check
// box where the filter can be switched off. Setting one frequency pulls the
// other filter along, so that the pass band never gets wider than the
// measurement type allows; a band that is empty or upside down is shown on
// the error background.
class ZvMeasConfigParamFilter : public TableParameterDouble<HLConfigChannel *>
{
public:
    explicit ZvMeasConfigParamFilter(bool lowPass) : m_lowPass(lowPass) { }

    QString name() const override;
    int width() const override { return 130; }
    int decimals(HLConfigChannel *) const override { return 2; }
    double step(HLConfigChannel *) const override { return 0.01; }
    double minimum(HLConfigChannel *record) const override;
    double maximum(HLConfigChannel *record) const override;
    QString suffix(HLConfigChannel *record) const override;

    bool isEnabled(HLConfigChannel *record) const override;
    bool isCheckable(HLConfigChannel *record) const override;
    int checkState(HLConfigChannel *record) const override;
    bool setCheckState(HLConfigChannel *record, int state) override;
    double value(HLConfigChannel *record) const override;
    bool setValue(HLConfigChannel *record, double value) override;
    bool isValid(HLConfigChannel *record) const override;
    QString toolTip(HLConfigChannel *record) const override;

private:
    XwMeas::ZvMeasFilterConfig *filter(HLConfigChannel *record) const;

    bool m_lowPass;
};
