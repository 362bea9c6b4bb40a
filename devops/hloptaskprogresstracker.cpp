/*
 * Bridges one task to the progress indication. The constructor wires its three signals to the
 * indication's slots, and the task callbacks emit them under one recursive lock, only for the
 * first task that started. That task is remembered until its finish clears it, and cancel()
 * forwards a stop request only while it is set.
 */
#include "devops/hloptaskprogresstracker.h"

#include "devops/hlbgmetatypes.h"
#include "devops/hlbgtask.h"
#include "devops/hlopprogressindication.h"

HLOpTaskProgressTracker::HLOpTaskProgressTracker(const HLOpTypeDescription *type, const QString &id,
                                                 bool cancellable, QObject *parent)
    : QObject(parent)
    , m_opInfo{type, id, cancellable ? static_cast<HLCancelTrigger *>(this) : nullptr}
{
    HLBgMetaTypes::registerAll();
    HLOpProgressIndication *indication = HLOpProgressIndication::instance();
    // These are auto connections, so signals emitted from the task's thread are queued into the
    // indication's thread.
    connect(this, &HLOpTaskProgressTracker::opStart, indication, &HLOpProgressIndication::showOpStart);
    connect(this, &HLOpTaskProgressTracker::opProgress, indication, &HLOpProgressIndication::showOpProgress);
    connect(this, &HLOpTaskProgressTracker::opFinish, indication, &HLOpProgressIndication::showOpFinish);
}

HLOpTaskProgressTracker::~HLOpTaskProgressTracker()
{
    std::lock_guard<std::recursive_mutex> locker(m_mutex);
    if (m_task)
        qWarning("HLOpTaskProgressTracker of %s destroyed before its task finished", qPrintable(m_opInfo.id));
}

void HLOpTaskProgressTracker::taskStarted(HLBgTask *task)
{
    std::lock_guard<std::recursive_mutex> locker(m_mutex);
    // A second start, from this task or another, is ignored, so one tracker follows one task.
    if (m_task)
        return;
    m_task = task;
    emit opStart(m_opInfo);
}

void HLOpTaskProgressTracker::taskProgress(HLBgTask *task, const HLProgressState &state)
{
    std::lock_guard<std::recursive_mutex> locker(m_mutex);
    if (task && task == m_task)
        emit opProgress(m_opInfo.id, state);
}

void HLOpTaskProgressTracker::taskFinished(HLBgTask *task, const HLFinishState &state)
{
    std::lock_guard<std::recursive_mutex> locker(m_mutex);
    // Finishes from any other task are dropped; clearing m_task turns a repeated finish into a
    // no-op.
    if (!task || task != m_task)
        return;
    m_task = nullptr;
    emit opFinish(m_opInfo.id, state);
}

void HLOpTaskProgressTracker::cancel()
{
    // Under the lock: the task cannot finish (and so be deleted) meanwhile.
    std::lock_guard<std::recursive_mutex> locker(m_mutex);
    if (m_task)
        m_task->stopRequest();
}
