#pragma once

#include "editors/zvdevicesconfigtreemodelparam.h"

// "Module type": the type name of the entry's reference.
class ZvDevicesConfigTreeModelParamTreeDevType : public ZvDevicesConfigTreeModelParam
{
public:
    QString name() const override;

protected:
    QString text(const HLConfigDevice *device) const override;
};
