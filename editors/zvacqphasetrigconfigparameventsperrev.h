#pragma once

#include "uikit/tableparameterint.h"

class HLConfigChannel;

// "Events Per Revolution": trigger events per shaft revolution, 1 to 99999.
class ZvAcqPhaseTrigConfigParamEventsPerRev : public TableParameterInt<HLConfigChannel *>
{
public:
    QString name() const override;
    int width() const override { return 180; }
    int step(HLConfigChannel *) const override { return 1; }
    int maximum(HLConfigChannel *) const override { return 99999; }
    int minimum(HLConfigChannel *) const override { return 1; }
    // Only while the channel has a phase trigger.
    bool isEnabled(HLConfigChannel *record) const override;
    int value(HLConfigChannel *record) const override;
    bool setValue(HLConfigChannel *record, int value) override;
};
