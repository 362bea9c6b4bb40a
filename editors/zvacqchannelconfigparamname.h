#pragma once

#include "uikit/tableparameter.h"

class HLConfigChannel;

// "Name": the channel's display name (its custom name, else its type and
// number), for orientation in the tables that do not edit it.
class ZvAcqChannelConfigParamName : public TableParameter<HLConfigChannel *>
{
public:
    QString name() const override;
    int width() const override { return 200; }
    bool isReadOnly(HLConfigChannel *) const override { return true; }
    QVariant displayData(HLConfigChannel *record, int role) const override;
};
