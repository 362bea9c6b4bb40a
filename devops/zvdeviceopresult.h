#pragma once

#include <QList>
#include <QString>

#include "xwmeas/xwerror.h"

// One module's outcome of an operation, as the report and zvctl show it.
struct ZvDeviceOpResult
{
    QString instanceText;
    QString displayName;
    XwError error;
};

using ZvDeviceOpResults = QList<ZvDeviceOpResult>;
