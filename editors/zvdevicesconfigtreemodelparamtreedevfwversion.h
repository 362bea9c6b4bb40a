#pragma once

#include "editors/zvdevicesconfigtreemodelparam.h"

// "Firmware Version": the live module's firmware version while it is open;
// otherwise nothing, on the disabled background.
class ZvDevicesConfigTreeModelParamTreeDevFwVersion : public ZvDevicesConfigTreeModelParam
{
public:
    QString name() const override;

protected:
    QString text(const HLConfigDevice *device) const override;
    QVariant otherData(const HLConfigDevice *device, int role) const override;
};
