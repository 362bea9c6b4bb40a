#pragma once

#include <QString>

// A class of devices, as the devices tab groups them.
class HLDeviceClass
{
public:
    virtual ~HLDeviceClass() = default;
    virtual QString id() const = 0;
    virtual QString displayName() const = 0;
};
