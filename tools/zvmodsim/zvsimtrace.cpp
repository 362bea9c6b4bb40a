/*
 * Stamps each trace line with the milliseconds elapsed and the connection it concerns, then passes
 * it to the output callback; while tracing is off, event writes nothing.
 */
#include "tools/zvmodsim/zvsimtrace.h"

ZvSimTrace::ZvSimTrace(bool enabled, Output output, std::chrono::steady_clock::time_point started)
    : m_enabled(enabled), m_output(std::move(output)), m_started(started)
{
}

void ZvSimTrace::event(int connectionId, const QString &text) const
{
    if (!m_enabled)
        return;
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_started).count();
    const QString connection =
        connectionId == NoConnection ? QStringLiteral("-") : QStringLiteral("c%1").arg(connectionId);
    // Connection 0 prints as "-" and 3 as "c3", for example "1520 c3 tx 502 fc=4".
    m_output(QStringLiteral("%1 %2 %3").arg(ms).arg(connection, text));
}
