#pragma once

#include <QObject>

#include "xwmeas/logmessage.h"

namespace XwMeas {

// The process-wide application log. Every entry is handed out through
// `message`; nothing is kept, so whoever wants a record connects to it.
// The slots may be called from any thread.
class Log : public QObject
{
    Q_OBJECT

public:
    static Log *instance();

public Q_SLOTS:
    void info(const QString &text);
    void detail(const QString &text);
    void warning(const QString &text);
    void error(const QString &text, const XwMeas::XwError &err = XwMeas::XwError());
    void report(XwMeas::LogMessage::Level level, const QString &text, const QString &device = QString(),
                const XwMeas::XwError &err = XwMeas::XwError());

Q_SIGNALS:
    void message(const XwMeas::LogMessage &msg);

private:
    Log();
};

} // namespace XwMeas
