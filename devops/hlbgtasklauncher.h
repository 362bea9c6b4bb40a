#pragma once

#include <QList>
#include <QMutex>
#include <QObject>

class HLBgTask;
class QThread;

// Moves each background task into a worker thread, deletes it once it has
// stopped and retires the threads that have no work left; at shutdown it
// stops and joins everything. Lives in the main thread.
//
// Top-level operations share one worker thread (so they run one after
// another); every poll task and per-module sub-task gets a thread of its own.
// A thread whose last task is gone is quit (the shared one only once the
// launcher is stopping) and deleted as soon as it has finished.
class HLBgTaskLauncher : public QObject
{
    Q_OBJECT
public:
    // Created on first use, which must be on the main thread (start-up).
    static HLBgTaskLauncher *instance();

    // Places `task` in a worker thread and requests its start; returns the
    // thread it now lives in. Call from the thread that owns the task.
    QThread *startTask(HLBgTask *task, bool ownThread);

    // Shutdown, main thread: request every task to stop and quit the threads
    // that hold no task (the shared one included).
    void stopAll();
    // Shutdown, main thread: wait, with the main thread's events flowing but
    // without spinning, until every worker thread has ended or `timeoutMs`
    // has passed (negative: no limit). True when all threads have ended.
    bool waitAll(int timeoutMs = 30000);

    bool isAnyThreadRunning() const;
    bool isStopping() const;
    // Worker threads not yet retired.
    int threadCount() const;

Q_SIGNALS:
    void threadStopRequested(QThread *thread);
    // The last worker thread has ended.
    void allThreadsEnded();
    // From a worker thread as it ends, queued into the launcher's thread.
    void threadEnded(quint64 entryId, QPrivateSignal);

protected:
    bool event(QEvent *event) override;

public Q_SLOTS:
    void onTaskStopped();
    void onTaskDeleted(QObject *obj);

private Q_SLOTS:
    void threadStop(QThread *thread);
    void onThreadFinished(quint64 entryId);

private:
    struct ThreadEntry
    {
        quint64 id = 0;
        QThread *thread = nullptr;
        QList<QObject *> tasks;
    };

    HLBgTaskLauncher();
    ThreadEntry *newEntryLocked();
    // Under the mutex; returns the thread to quit, or null.
    QThread *retireLocked(QObject *task);

    mutable QMutex m_mutex;
    QList<ThreadEntry *> m_entries;
    QList<HLBgTask *> m_tasks;
    ThreadEntry *m_shared = nullptr;
    bool m_stopping = false;
    quint64 m_nextEntryId = 1;
};
