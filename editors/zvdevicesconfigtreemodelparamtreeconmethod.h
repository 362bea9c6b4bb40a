#pragma once

#include "editors/zvdevicesconfigtreemodelparam.h"

// "Connection method": how the entry's reference names its module.
class ZvDevicesConfigTreeModelParamTreeConMethod : public ZvDevicesConfigTreeModelParam
{
public:
    QString name() const override;

protected:
    QString text(const HLConfigDevice *device) const override;
};
