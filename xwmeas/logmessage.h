#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include "xwmeas/xwerror.h"

namespace XwMeas {

// One entry of the application log, as carried by Log::message.
struct LogMessage
{
    enum Level {
        CriticalError,
        Error,
        Warning,
        Info,
        Detail,
        Debug1,
        Debug2,
        Debug3,
    };

    QDateTime time;
    Level level = Info;
    QString text;
    QString device; // description of the device concerned, or empty
    XwError error;

    static QString levelName(Level level);
    // "<time> <level>: [<device>: ]<text>[ (<error type> <code>: <error text>)]"
    QString toString() const;
};

} // namespace XwMeas

Q_DECLARE_METATYPE(XwMeas::LogMessage)
