#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <functional>

// The simulator's output lines, and its trace: one line per event, each
// starting with the milliseconds since the simulator started and the
// connection it concerns, so that a reader can tell which client did what
// and when:
//   MS CONN EVENT PORT [DETAILS]
// CONN is "c" and a number given to each accepted connection in turn,
// counting from 1 across all modules of the process, or "-" for an event of
// the module as a whole. Thread-safe: every module's server writes here.
class ZvSimTrace
{
public:
    using Output = std::function<void(const QString &line)>;
    static constexpr int NoConnection = 0;

    // Timestamps count from `started`.
    ZvSimTrace(bool enabled, Output output, std::chrono::steady_clock::time_point started);

    bool enabled() const { return m_enabled; }
    // A number for a newly accepted connection.
    int newConnectionId() { return m_nextConnectionId.fetch_add(1, std::memory_order_relaxed); }
    // A trace line, when tracing.
    void event(int connectionId, const QString &text) const;
    // A line printed whether tracing or not ("listening", "ready", errors).
    void print(const QString &line) const { m_output(line); }

private:
    bool m_enabled;
    Output m_output;
    std::chrono::steady_clock::time_point m_started;
    std::atomic<int> m_nextConnectionId{1};
};
