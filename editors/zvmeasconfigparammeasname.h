#pragma once

#include "uikit/tableparameter.h"

class HLConfigChannel;

// "Measurement": the measurement's custom name, else its type with its
// parameter; read-only.
class ZvMeasConfigParamMeasName : public TableParameter<HLConfigChannel *>
{
public:
    QString name() const override;
    int width() const override { return 200; }
    bool isReadOnly(HLConfigChannel *) const override { return true; }
    QVariant displayData(HLConfigChannel *record, int role) const override;
};
