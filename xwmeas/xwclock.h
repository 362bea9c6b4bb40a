#pragma once

#include <QtGlobal>

#include <atomic>
#include <limits>

namespace XwMeas {

// A monotonic millisecond clock. Code that decides by elapsed time (retry
// delays, time-outs, live-bit ages) reads it instead of QElapsedTimer, so a
// test can move time forward instead of sleeping. Thread-safe.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual qint64 nowMs() const = 0;

    // The process's steady clock.
    static const Clock *system();
};

// A clock that moves only when told to; for tests.
class ManualClock : public Clock
{
public:
    explicit ManualClock(qint64 startMs = 0) : m_now(startMs) {}

    qint64 nowMs() const override { return m_now.load(std::memory_order_acquire); }
    void advance(qint64 ms) { m_now.fetch_add(ms, std::memory_order_acq_rel); }
    void set(qint64 ms) { m_now.store(ms, std::memory_order_release); }

private:
    std::atomic<qint64> m_now;
};

// Elapsed time against a clock, like QElapsedTimer: invalid until started.
class ClockTimer
{
public:
    explicit ClockTimer(const Clock *clock = Clock::system()) : m_clock(clock) {}

    void start() { m_start = m_clock->nowMs(); }
    void invalidate() { m_start = Invalid; }
    bool isValid() const { return m_start != Invalid; }
    qint64 elapsed() const { return isValid() ? m_clock->nowMs() - m_start : 0; }
    bool hasExpired(qint64 ms) const { return isValid() && elapsed() > ms; }
    const Clock *clock() const { return m_clock; }

private:
    static constexpr qint64 Invalid = std::numeric_limits<qint64>::min();
    const Clock *m_clock;
    qint64 m_start = Invalid;
};

} // namespace XwMeas
