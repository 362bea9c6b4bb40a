#pragma once

#include "uikit/tableparameter.h"

class HLConfigChannel;

// "Custom name": the user's name of the channel, typed in place.
class ZvAcqChannelConfigParamCustomName : public TableParameter<HLConfigChannel *>
{
public:
    QString name() const override;
    int width() const override { return 200; }
    QVariant displayData(HLConfigChannel *record, int role) const override;
    bool setEditData(HLConfigChannel *record, const QVariant &value, int role) override;
};
