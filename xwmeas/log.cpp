/*
 * Builds the process-wide log and turns each slot call into a timestamped LogMessage sent through
 * the message signal. Each slot hands its level to report, which fills every field and emits at
 * once, keeping nothing.
 */
#include "xwmeas/log.h"

#include <QCoreApplication>

namespace XwMeas {

Log::Log()
{
    // Registering both types lets message carry them through queued connections across threads.
    qRegisterMetaType<XwMeas::LogMessage>();
    qRegisterMetaType<XwMeas::XwError>();
}

Log *Log::instance()
{
    // Lives for the whole process; never deleted, so late messages are safe.
    static Log *log = [] {
        auto *created = new Log;
        // Without an application object the log stays on the thread that first asked for it.
        if (QCoreApplication::instance())
            created->moveToThread(QCoreApplication::instance()->thread());
        return created;
    }();
    return log;
}

void Log::info(const QString &text)
{
    report(LogMessage::Info, text);
}

void Log::detail(const QString &text)
{
    report(LogMessage::Detail, text);
}

void Log::warning(const QString &text)
{
    report(LogMessage::Warning, text);
}

void Log::error(const QString &text, const XwError &err)
{
    report(LogMessage::Error, text, QString(), err);
}

void Log::report(LogMessage::Level level, const QString &text, const QString &device, const XwError &err)
{
    LogMessage msg;
    msg.time = QDateTime::currentDateTime();
    msg.level = level;
    msg.text = text;
    msg.device = device;
    msg.error = err;
    Q_EMIT message(msg);
}

} // namespace XwMeas
