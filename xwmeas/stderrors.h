#pragma once

#include "xwmeas/xwerror.h"

namespace XwMeas {

// The standard errors of the module library (type "xwmeas").
class StdErrors
{
public:
    enum Code { DeviceDisconnected = -11 };

    static QString errorType() { return QStringLiteral("xwmeas"); }
    static XwError deviceDisconnected();
    // The error of a standard code, or success for an unknown one.
    static XwError error(int code);
};

} // namespace XwMeas
