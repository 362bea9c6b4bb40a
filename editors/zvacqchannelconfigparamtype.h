#pragma once

#include "uikit/tableparametercomboboxvals.h"

class HLConfigChannel;

// "Type": one of the selectable channel types. Choosing another type lets
// the channel bring its sensor, phase trigger and measurements into line.
class ZvAcqChannelConfigParamType : public TableParameterComboBoxVals<HLConfigChannel *>
{
public:
    QString name() const override;
    int width() const override { return 180; }
    bool isReadOnly(HLConfigChannel *record) const override;
    QList<Item> items(HLConfigChannel *record) const override;
    QString currentText(HLConfigChannel *record) const override;
    QVariant currentValue(HLConfigChannel *record) const override;
    bool setCurrent(HLConfigChannel *record, const QVariant &value) override;
};
