#pragma once

#include "uikit/tableparametercomboboxvals.h"

class HLConfigChannel;

// "Type": one of the selectable channel types. Choosing another type lets
// the channel bring its sensor, phase trigger and measurements into line;
// measurements of kinds the new type lacks go, and the references bound to
// them are unbound in the same modification (never re-bound to whatever
// measurement takes their number).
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
    // Asks before a type without some of the channel's measurements takes
    // them from the event conditions that name them.
    QString changeQuestion(HLConfigChannel *record, const QVariant &value) const override;
};
