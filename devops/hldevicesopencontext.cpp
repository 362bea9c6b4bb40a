/*
 * Hands device states from the monitor to a worker that waits for them. The constructor copies the
 * references, setStates stores the single answer and wakes any waiter, and waitStates blocks on
 * the condition variable until that answer arrives or the deadline passes. m_done, guarded by
 * m_mutex, makes whichever comes first final.
 */
#include "devops/hldevicesopencontext.h"

#include <chrono>

#include "hlconfig/hlerrors.h"

HLDevicesOpenContext::HLDevicesOpenContext(const QList<const XwMeas::DeviceRef *> &refs, QObject *parent)
    : QObject(parent)
{
    m_refs.reserve(refs.size());
    for (const XwMeas::DeviceRef *ref : refs)
        m_refs.emplace_back(ref->clone());
}

HLDevicesOpenContext::~HLDevicesOpenContext() = default;

QList<const XwMeas::DeviceRef *> HLDevicesOpenContext::refs() const
{
    QList<const XwMeas::DeviceRef *> out;
    out.reserve(qsizetype(m_refs.size()));
    for (const auto &ref : m_refs)
        out.append(ref.get());
    return out;
}

QList<QSharedPointer<HLDeviceState>> HLDevicesOpenContext::states() const
{
    std::lock_guard locker(m_mutex);
    return m_states;
}

bool HLDevicesOpenContext::isDone() const
{
    std::lock_guard locker(m_mutex);
    return m_done;
}

QList<QSharedPointer<HLDeviceState>> HLDevicesOpenContext::waitStates(QDeadlineTimer deadline)
{
    const auto answered = [this] { return m_done; };
    std::unique_lock locker(m_mutex);
    if (deadline.isForever()) {
        // The predicate form re-checks m_done, so spurious wake-ups are ignored and an answer
        // given before the wait returns at once.
        m_wait.wait(locker, answered);
    } else if (!m_wait.wait_until(locker, deadline.deadline<std::chrono::steady_clock>(), answered)) {
        // The monitor did not answer in time (stopped, or stuck): the job
        // gets "not found" rather than waiting on.
        m_states.clear();
        for (const auto &ref : m_refs)
            m_states.append(HLDeviceState::fromRef(*ref, HLErrors::error(HLErrors::DeviceNotFoundAny)));
        m_done = true;
    }
    return m_states;
}

bool HLDevicesOpenContext::setStates(QList<QSharedPointer<HLDeviceState>> devstates)
{
    {
        std::lock_guard locker(m_mutex);
        if (m_done)
            return false;
        m_states = devstates;
        m_done = true;
        m_wait.notify_all();
    }
    // Emitted after the lock is released, so a directly connected slot may call states() or
    // isDone() without deadlocking on m_mutex.
    Q_EMIT finished();
    return true;
}
