#pragma once

#include "uikit/tableparametercomboboxvals.h"

class HLConfigChannel;

// "Connection Method": the sensor's connection, chosen among the methods
// both its sensor type and the module support. A new method resets the
// circuit checks to its defaults.
class ZvAcqSensorConfigParamConType : public TableParameterComboBoxVals<HLConfigChannel *>
{
public:
    QString name() const override;
    int width() const override { return 220; }
    bool isReadOnly(HLConfigChannel *record) const override;
    QList<Item> items(HLConfigChannel *record) const override;
    QString currentText(HLConfigChannel *record) const override;
    QVariant currentValue(HLConfigChannel *record) const override;
    bool setCurrent(HLConfigChannel *record, const QVariant &value) override;
};
