#pragma once

#include "uikit/tableparameterbool.h"

class HLConfigChannel;

// "En": the channel counts as enabled when its own switch and its
// configuration's Enabled are both on; the check box sets the latter.
class ZvAcqChannelConfigParamEnabled : public TableParameterBool<HLConfigChannel *>
{
public:
    QString name() const override;
    int width() const override { return 40; }
    bool changesCell() const override { return true; }
    bool isReadOnly(HLConfigChannel *record) const override;
    bool value(HLConfigChannel *record) const override;
    // Only a real change is applied, and switching on only while the
    // channel's own switch is on.
    bool setValue(HLConfigChannel *record, bool value) override;
};
