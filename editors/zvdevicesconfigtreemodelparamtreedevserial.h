#pragma once

#include "editors/zvdevicesconfigtreemodelparam.h"

// "Serial": the live module's serial number while it is open; otherwise
// nothing, on the disabled background.
class ZvDevicesConfigTreeModelParamTreeDevSerial : public ZvDevicesConfigTreeModelParam
{
public:
    QString name() const override;

protected:
    QString text(const HLConfigDevice *device) const override;
    QVariant otherData(const HLConfigDevice *device, int role) const override;
};
