#pragma once

#include "uikit/tableparameter.h"

class HLConfigDevice;

// The only column of the module selection: the entry's display name.
class ZvDeviceConfigSelectionParamDevice : public TableParameter<HLConfigDevice *>
{
public:
    QString name() const override;
    bool isReadOnly(HLConfigDevice *) const override { return true; }
    bool keepsBackground(HLConfigDevice *) const override { return true; }
    QVariant displayData(HLConfigDevice *device, int role) const override;
};
