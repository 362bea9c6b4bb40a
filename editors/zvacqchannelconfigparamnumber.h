#pragma once

#include "uikit/tableparameter.h"

class HLConfigChannel;

// "Channel": the channel's number as the user counts, from 1.
class ZvAcqChannelConfigParamNumber : public TableParameter<HLConfigChannel *>
{
public:
    QString name() const override;
    int width() const override { return 60; }
    bool isReadOnly(HLConfigChannel *) const override { return true; }
    QVariant displayData(HLConfigChannel *record, int role) const override;
};
