#include "devops/hlbgtask.h"

#include "devops/hlbgmetatypes.h"
#include "devops/hltsanhandover.h"

HLBgTask::HLBgTask(QObject *parent)
    : QObject(parent)
{
    HLBgMetaTypes::registerAll();
    // Automatic: both run in the thread the task lives in at emission time.
    connect(this, &HLBgTask::startRequested, this, &HLBgTask::processStart);
    connect(this, &HLBgTask::stopRequested, this, &HLBgTask::processStop);
}

HLBgTask::~HLBgTask() = default;

// Start and stop requests and the deletion come from other threads through
// the task's event queue; each giver hands the task over before it posts.
bool HLBgTask::event(QEvent *event)
{
    hlTsanTakeOver(this);
    return QObject::event(event);
}

void HLBgTask::addTracker(HLBgTaskTracker *tracker)
{
    Q_ASSERT_X(!m_started.load(), "HLBgTask::addTracker", "trackers are added before the start");
    if (tracker && !m_trackers.contains(tracker))
        m_trackers.append(tracker);
}

void HLBgTask::setError(const XwError &error)
{
    QMutexLocker locker(&m_errorMutex);
    m_error = error;
}

HLFinishState HLBgTask::finishState() const
{
    HLFinishState state;
    {
        QMutexLocker locker(&m_errorMutex);
        state.error = m_error;
    }
    state.canceled = m_stopRequested.load();
    return state;
}

bool HLBgTask::isCanceled() const
{
    return m_stopRequested.load() || m_aborted.load();
}

void HLBgTask::setProgress(const HLProgressState &state)
{
    for (HLBgTaskTracker *tracker : std::as_const(m_trackers))
        tracker->taskProgress(this, state);
}

void HLBgTask::cancel()
{
    stopRequest();
}

void HLBgTask::startRequest()
{
    hlTsanHandOver(this);
    emit startRequested();
}

void HLBgTask::stopRequest()
{
    m_stopRequested.store(true);
    doStopRequest();
    hlTsanHandOver(this);
    emit stopRequested();
}

void HLBgTask::abort()
{
    m_aborted.store(true);
}

void HLBgTask::processStart()
{
    if (m_started.exchange(true))
        return;
    m_running.store(true);
    emit started();
    for (HLBgTaskTracker *tracker : std::as_const(m_trackers))
        tracker->taskStarted(this);
    const bool keepsRunning = doStart();
    // A stop that came before the start found nothing running and was
    // dropped by processStop; it still ends a task that would keep running.
    if (!keepsRunning || m_stopRequested.load())
        finish();
}

void HLBgTask::processStop()
{
    if (m_running.load())
        finish();
}

void HLBgTask::finish()
{
    if (m_finished.exchange(true))
        return;
    doStop();
    const HLFinishState state = finishState();
    for (HLBgTaskTracker *tracker : std::as_const(m_trackers))
        tracker->taskFinished(this, state);
    emit stopped();
    m_running.store(false);
}

bool HLBgTask::autoDelete() const
{
    return true;
}

void HLBgTask::doStopRequest()
{
}

bool HLBgTask::doStart()
{
    return true;
}

void HLBgTask::doStop()
{
}
