#pragma once

#include "hlconfig/hldeviceclass.h"

// The class of every module of both families.
class HLDeviceClassRovas : public HLDeviceClass
{
public:
    static const HLDeviceClassRovas *instance();

    QString id() const override { return QStringLiteral("devcl_zv_mod"); }
    QString displayName() const override;

private:
    HLDeviceClassRovas() = default;
};
