/*
 * Builds the library's standard errors. error maps a code back to its error: only
 * DeviceDisconnected (-11) yields a failure, and any other code yields a success.
 */
#include "xwmeas/stderrors.h"

#include <QCoreApplication>

namespace XwMeas {

XwError StdErrors::deviceDisconnected()
{
    return XwError(DeviceDisconnected, errorType(),
                   QCoreApplication::translate("XwMeas::StdErrors", "Specified device was diconnected"));
}

XwError StdErrors::error(int code)
{
    switch (code) {
    case DeviceDisconnected:
        return deviceDisconnected();
    default:
        return XwError();
    }
}

} // namespace XwMeas
