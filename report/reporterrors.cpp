/*
 * Maps the report's error codes to messages translated in the ZvReport context, and wraps them in
 * an XwError tagged with type().
 */
#include "report/reporterrors.h"

#include <QCoreApplication>

QString ReportErrors::message(int code, const QString &arg)
{
    switch (code) {
    case Canceled:
        return QCoreApplication::translate("ZvReport", "The report was canceled.");
    case CannotDraw:
        return QCoreApplication::translate("ZvReport", "Cannot draw the PDF document.");
    case UnknownFormat:
        return QCoreApplication::translate("ZvReport", "Unknown report format of %1: the name must end in .pdf or .html.")
            .arg(arg);
    default:
        // An unknown code gives an empty message.
        return QString();
    }
}

XwError ReportErrors::error(int code, const QString &arg)
{
    return XwError(code, type(), message(code, arg));
}
