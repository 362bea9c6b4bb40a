#pragma once

#include "uikit/tableparametercomboboxvals.h"

class HLConfigChannel;

// "Polarity": which edge of the shaft mark fires the phase trigger.
class ZvAcqPhaseTrigConfigParamPolarity : public TableParameterComboBoxVals<HLConfigChannel *>
{
public:
    QString name() const override;
    int width() const override { return 180; }
    // Only while the channel has a phase trigger.
    bool isEnabled(HLConfigChannel *record) const override;
    bool isReadOnly(HLConfigChannel *record) const override;
    QList<Item> items(HLConfigChannel *record) const override;
    QString currentText(HLConfigChannel *record) const override;
    QVariant currentValue(HLConfigChannel *record) const override;
    bool setCurrent(HLConfigChannel *record, const QVariant &value) override;
};
