#pragma once

#include "uikit/tableparameter.h"

class HLConfigChannel;

// The read-only columns every measurement table starts with after "Module":
// "Channel" (the acquisition channel's number from 1) and "Meas" (the
// measurement's number from 1).
class ZvMeasConfigParamNumber : public TableParameter<HLConfigChannel *>
{
public:
    enum Which { ChannelNumber, MeasNumber };
    explicit ZvMeasConfigParamNumber(Which which) : m_which(which) { }

    QString name() const override;
    int width() const override { return m_which == ChannelNumber ? 60 : 50; }
    bool isReadOnly(HLConfigChannel *) const override { return true; }
    QVariant displayData(HLConfigChannel *record, int role) const override;

private:
    Which m_which;
};
