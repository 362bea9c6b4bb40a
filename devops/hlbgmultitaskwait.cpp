#include "devops/hlbgmultitaskwait.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

#include "devops/hlbgtask.h"

HLBgMultiTaskWait::HLBgMultiTaskWait() = default;

HLBgMultiTaskWait::~HLBgMultiTaskWait()
{
    QMutexLocker locker(&m_mutex);
    if (!m_pending.isEmpty())
        qWarning("HLBgMultiTaskWait destroyed with %d task(s) still pending", int(m_pending.size()));
}

void HLBgMultiTaskWait::addTask(HLBgTask *task, const QString &key)
{
    QMutexLocker locker(&m_mutex);
    task->addTracker(this);
    m_pending.append(task);
    if (!key.isEmpty())
        m_keys.insert(task, key);
}

void HLBgMultiTaskWait::taskFinished(HLBgTask *task, const HLFinishState &state)
{
    QMutexLocker locker(&m_mutex);
    if (!m_pending.removeOne(task))
        return;
    const auto key = m_keys.constFind(task);
    if (key != m_keys.cend()) {
        std::unique_ptr<HLFinishState> &stored = m_results[*key];
        if (stored)
            *stored = state;
        else
            stored = std::make_unique<HLFinishState>(state);
        m_keys.erase(key);
    }
    // Posted, not called: the loop belongs to the waiting thread. A quit
    // posted before exec() starts is still delivered by it.
    if (m_pending.isEmpty() && m_loop)
        QMetaObject::invokeMethod(m_loop, &QEventLoop::quit, Qt::QueuedConnection);
}

bool HLBgMultiTaskWait::wait(int timeoutMs)
{
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    // Precise: a coarse timer may fire a little before the limit, and a
    // wake-up before it must not leave the rest of the wait without a timer.
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    const QDeadlineTimer limit(timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(timeoutMs));
    for (;;) {
        {
            QMutexLocker locker(&m_mutex);
            if (m_pending.isEmpty() || limit.hasExpired()) {
                m_loop = nullptr;
                return m_pending.isEmpty();
            }
            Q_ASSERT_X(!m_loop || m_loop == &loop, "HLBgMultiTaskWait::wait", "one waiter at a time");
            m_loop = &loop;
        }
        if (timeoutMs >= 0)
            deadline.start(int(std::max<qint64>(1, limit.remainingTime())));
        loop.exec();
        QMutexLocker locker(&m_mutex);
        ++m_wakeUps;
    }
}

const HLFinishState *HLBgMultiTaskWait::result(const QString &key) const
{
    QMutexLocker locker(&m_mutex);
    const auto found = m_results.find(key);
    return found == m_results.end() ? nullptr : found->second.get();
}

int HLBgMultiTaskWait::pendingCount() const
{
    QMutexLocker locker(&m_mutex);
    return int(m_pending.size());
}

quint64 HLBgMultiTaskWait::wakeUps() const
{
    QMutexLocker locker(&m_mutex);
    return m_wakeUps;
}
