#pragma once

#include "editors/zvdevicesconfigtreemodelparam.h"

// "Connection parameters": the network name or the IP address the entry's
// reference gives.
class ZvDevicesConfigTreeModelParamTreeConParam : public ZvDevicesConfigTreeModelParam
{
public:
    QString name() const override;

protected:
    QString text(const HLConfigDevice *device) const override;
};
