/*
 * A single shared device class, made on first use, with a translated display name.
 */
#include "hlconfig/hldeviceclassrovas.h"

#include <QCoreApplication>

const HLDeviceClassRovas *HLDeviceClassRovas::instance()
{
    static const HLDeviceClassRovas cls;
    return &cls;
}

QString HLDeviceClassRovas::displayName() const
{
    return QCoreApplication::translate("HLDeviceClassRovas", "Zv Module");
}
