/*
 * Turns a log entry into text. levelName gives each level a translated heading, and toString
 * builds one line from the time, the heading, the optional device, the text and, for a failure,
 * the error's type, code and messages.
 */
#include "xwmeas/logmessage.h"

#include <QCoreApplication>

namespace XwMeas {

QString LogMessage::levelName(Level level)
{
    switch (level) {
    case CriticalError:
        return QCoreApplication::translate("XwMeas::Log", "Critical Errors");
    case Error:
        return QCoreApplication::translate("XwMeas::Log", "Errors");
    case Warning:
        return QCoreApplication::translate("XwMeas::Log", "Warnings");
    case Info:
        return QCoreApplication::translate("XwMeas::Log", "Info");
    case Detail:
        return QCoreApplication::translate("XwMeas::Log", "Details");
    case Debug1:
        return QCoreApplication::translate("XwMeas::Log", "Debug 1");
    case Debug2:
        return QCoreApplication::translate("XwMeas::Log", "Debug 2");
    case Debug3:
        return QCoreApplication::translate("XwMeas::Log", "Debug 3");
    }
    // Reached only for a value outside the enum, such as a cast integer; the heading is then
    // empty.
    return QString();
}

QString LogMessage::toString() const
{
    QString line = time.toString(Qt::ISODateWithMs) + QLatin1Char(' ') + levelName(level) + QStringLiteral(": ");
    if (!device.isEmpty())
        line += device + QStringLiteral(": ");
    line += text;
    // A success adds nothing; for code 5, type xwmeas and text lost the line ends with " (xwmeas
    // 5: lost)".
    if (error.isError())
        line += QStringLiteral(" (%1 %2: %3)").arg(error.type()).arg(error.code()).arg(error.text());
    return line;
}

} // namespace XwMeas
