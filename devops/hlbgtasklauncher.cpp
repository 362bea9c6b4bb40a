#include "devops/hlbgtasklauncher.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include "devops/hlappthread.h"
#include "devops/hlbgmetatypes.h"
#include "devops/hlbgtask.h"
#include "devops/hltsanhandover.h"

HLBgTaskLauncher::HLBgTaskLauncher()
{
    HLBgMetaTypes::registerAll();
    connect(this, &HLBgTaskLauncher::threadStopRequested, this, &HLBgTaskLauncher::threadStop);
    connect(this, &HLBgTaskLauncher::threadEnded, this, &HLBgTaskLauncher::onThreadFinished, Qt::QueuedConnection);
}

// Workers talk to the launcher through queued calls, some of them over
// connections a worker made (see startTask): whatever a giver did before
// its hand-over is seen here.
bool HLBgTaskLauncher::event(QEvent *event)
{
    hlTsanTakeOver(this);
    return QObject::event(event);
}

HLBgTaskLauncher *HLBgTaskLauncher::instance()
{
    // Never deleted: tasks may still report while the process ends.
    static HLBgTaskLauncher *launcher = [] {
        auto *created = new HLBgTaskLauncher;
        HLAppThread::adopt(created);
        return created;
    }();
    return launcher;
}

HLBgTaskLauncher::ThreadEntry *HLBgTaskLauncher::newEntryLocked()
{
    auto *entry = new ThreadEntry;
    entry->id = m_nextEntryId++;
    entry->thread = new QThread;
    entry->thread->setObjectName(QStringLiteral("HLBgWorker%1").arg(entry->id));
    // The QThread object belongs to the launcher's thread, where it is
    // deleted; the caller may be a worker starting sub-tasks.
    entry->thread->moveToThread(thread());
    const quint64 id = entry->id;
    // Direct, in the ending thread, which this thread starts below; from
    // there the end goes to the launcher's thread as a value.
    QThread *thread = entry->thread;
    connect(
        thread, &QThread::finished, this,
        [this, id, thread] {
            hlTsanHandOver(thread);
            Q_EMIT threadEnded(id, QPrivateSignal());
        },
        Qt::DirectConnection);
    m_entries.append(entry);
    entry->thread->start(QThread::InheritPriority);
    return entry;
}

QThread *HLBgTaskLauncher::startTask(HLBgTask *task, bool ownThread)
{
    ThreadEntry *entry = nullptr;
    bool stopping = false;
    {
        QMutexLocker locker(&m_mutex);
        if (ownThread) {
            entry = newEntryLocked();
        } else {
            if (!m_shared)
                m_shared = newEntryLocked();
            entry = m_shared;
        }
        task->moveToThread(entry->thread);
        connect(task, &HLBgTask::stopped, this, &HLBgTaskLauncher::onTaskStopped);
        // Direct, in the task's thread while its memory is still taken: a
        // queued word could arrive after the memory went to a newer task,
        // which would then be dropped from the lists in its place (never
        // deleted, its thread never quit).
        if (task->autoDelete())
            connect(task, &QObject::destroyed, this, &HLBgTaskLauncher::onTaskDeleted, Qt::DirectConnection);
        entry->tasks.append(task);
        m_tasks.append(task);
        stopping = m_stopping;
    }
    // The connections above may have been made in a worker.
    hlTsanHandOver(this);
    QThread *thread = entry->thread;
    task->startRequest();
    // Started during shutdown: stopAll() has passed it, so stop it here.
    if (stopping)
        task->stopRequest();
    return thread;
}

void HLBgTaskLauncher::onTaskStopped()
{
    // Only compared until found in the list: a task still listed is alive.
    auto *task = static_cast<HLBgTask *>(sender());
    QThread *toQuit = nullptr;
    {
        QMutexLocker locker(&m_mutex);
        if (!m_tasks.removeOne(task))
            return;
        if (task->autoDelete()) {
            // The entry is updated when `destroyed` arrives.
            hlTsanHandOver(task);
            task->deleteLater();
            return;
        }
        toQuit = retireLocked(task);
    }
    if (toQuit)
        emit threadStopRequested(toQuit);
}

// Runs in the deleted task's thread (see startTask); only the lists under
// the mutex are touched, and quitting the thread is queued to ours.
void HLBgTaskLauncher::onTaskDeleted(QObject *obj)
{
    QThread *toQuit = nullptr;
    {
        QMutexLocker locker(&m_mutex);
        // Deleted without having stopped (e.g. with its thread's end). Only
        // addresses are compared: the object is no task any more (its
        // destructor has run), so it may not be cast to one; QObject is a
        // task's first base, so both name the same address.
        m_tasks.removeIf([obj](const HLBgTask *task) {
            return static_cast<const void *>(task) == static_cast<const void *>(obj);
        });
        toQuit = retireLocked(obj);
    }
    if (toQuit)
        emit threadStopRequested(toQuit);
}

QThread *HLBgTaskLauncher::retireLocked(QObject *task)
{
    for (ThreadEntry *entry : std::as_const(m_entries)) {
        if (!entry->tasks.removeOne(task))
            continue;
        if ((m_stopping || entry != m_shared) && entry->tasks.isEmpty())
            return entry->thread;
        return nullptr;
    }
    return nullptr;
}

void HLBgTaskLauncher::threadStop(QThread *thread)
{
    QMutexLocker locker(&m_mutex);
    // The entry may be gone already; only quit a thread still listed.
    for (const ThreadEntry *entry : std::as_const(m_entries)) {
        if (entry->thread == thread) {
            thread->quit();
            return;
        }
    }
}

void HLBgTaskLauncher::onThreadFinished(quint64 entryId)
{
    bool allEnded = false;
    {
        QMutexLocker locker(&m_mutex);
        for (qsizetype i = 0; i < m_entries.size(); ++i) {
            ThreadEntry *entry = m_entries.at(i);
            if (entry->id != entryId)
                continue;
            m_entries.removeAt(i);
            if (entry == m_shared)
                m_shared = nullptr;
            hlTsanTakeOver(entry->thread);
            // Safe right after `finished`: QThread waits out its own ending.
            entry->thread->deleteLater();
            delete entry;
            break;
        }
        allEnded = m_entries.isEmpty();
    }
    if (allEnded)
        emit allThreadsEnded();
}

void HLBgTaskLauncher::stopAll()
{
    QList<QThread *> toQuit;
    QList<HLBgTask *> tasks;
    {
        QMutexLocker locker(&m_mutex);
        m_stopping = true;
        tasks = m_tasks;
        for (const ThreadEntry *entry : std::as_const(m_entries)) {
            if (entry->tasks.isEmpty())
                toQuit.append(entry->thread);
        }
    }
    // Outside the lock, since doStopRequest() hooks may call back. A task
    // leaves the list (before it may be deleted) only in this thread, so
    // none of these can disappear meanwhile.
    for (HLBgTask *task : std::as_const(tasks))
        task->stopRequest();
    for (QThread *thread : std::as_const(toQuit))
        emit threadStopRequested(thread);
}

bool HLBgTaskLauncher::waitAll(int timeoutMs)
{
    Q_ASSERT(QThread::currentThread() == thread());
    QDeadlineTimer deadline(timeoutMs < 0 ? QDeadlineTimer::Forever : QDeadlineTimer(timeoutMs));
    while (isAnyThreadRunning() && !deadline.hasExpired()) {
        QEventLoop loop;
        connect(this, &HLBgTaskLauncher::allThreadsEnded, &loop, &QEventLoop::quit);
        // Housekeeping: a thread that ended without our finished-slot having
        // run yet, and the deadline, are noticed within 100 ms.
        QTimer tick;
        tick.setInterval(100);
        connect(&tick, &QTimer::timeout, &loop, [&] {
            if (!isAnyThreadRunning() || deadline.hasExpired())
                loop.quit();
        });
        tick.start();
        loop.exec();
    }
    // Let the finished-slots of threads that have just ended run.
    QCoreApplication::sendPostedEvents(this);

    QMutexLocker locker(&m_mutex);
    for (qsizetype i = m_entries.size() - 1; i >= 0; --i) {
        ThreadEntry *entry = m_entries.at(i);
        // Given up on at the deadline: deleting a running QThread aborts the
        // process, so it stays listed; once its tasks are gone it is quit and
        // deleted like any other.
        if (entry->thread->isRunning()) {
            qWarning("HLBgTaskLauncher: worker thread %s did not end in time", qPrintable(entry->thread->objectName()));
            continue;
        }
        entry->thread->wait();
        hlTsanTakeOver(entry->thread);
        delete entry->thread;
        if (entry == m_shared)
            m_shared = nullptr;
        delete entry;
        m_entries.removeAt(i);
    }
    if (m_entries.isEmpty())
        m_tasks.clear();
    return m_entries.isEmpty();
}

bool HLBgTaskLauncher::isAnyThreadRunning() const
{
    QMutexLocker locker(&m_mutex);
    for (const ThreadEntry *entry : m_entries) {
        if (entry->thread->isRunning())
            return true;
    }
    return false;
}

bool HLBgTaskLauncher::isStopping() const
{
    QMutexLocker locker(&m_mutex);
    return m_stopping;
}

int HLBgTaskLauncher::threadCount() const
{
    QMutexLocker locker(&m_mutex);
    return int(m_entries.size());
}
