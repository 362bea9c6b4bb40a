#include "devops/hlbgmultitaskwait.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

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
    // posted before exec() starts is still delivered by it. Called by name,
    // so that nothing of this thread's making is read over there.
    if (m_pending.isEmpty() && m_loop)
        QMetaObject::invokeMethod(m_loop, "quit", Qt::QueuedConnection);
}

bool HLBgMultiTaskWait::wait(int timeoutMs)
{
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    // A coarse timer may fire a little early; the deadline is checked
    // against the clock below, and the timer re-armed for what is left.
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
            deadline.start(int(qMax<qint64>(limit.remainingTime(), 0)));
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
