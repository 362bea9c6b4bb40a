#pragma once

#include <QString>

#include "xwmeas/xwerror.h"

// The error table of the report (type tag "report"). Files that cannot be
// written report the framework's file errors instead.
class ReportErrors
{
public:
    enum Code {
        Canceled = -1,
        CannotDraw = -2,
        UnknownFormat = -3,
    };

    static QString type() { return QStringLiteral("report"); }
    // The translated message of `code`; "%1" is filled with `arg`.
    static QString message(int code, const QString &arg = QString());
    static XwError error(int code, const QString &arg = QString());
};
