#pragma once

#include <QMutex>
#include <QSemaphore>
#include <QStringList>
#include <QThread>

#include <atomic>

#include "devops/hlbgsingleshottask.h"
#include "devops/hlbgtask.h"
#include "devops/hlbgtasktracker.h"
#include "devops/hloptypedescription.h"

// Records every notification of the tasks it tracks, from whichever thread.
class RecordingTracker : public HLBgTaskTracker
{
public:
    void taskStarted(HLBgTask *task) override { record(QStringLiteral("started"), task); }
    void taskFinished(HLBgTask *task, const HLFinishState &state) override
    {
        QMutexLocker locker(&m_mutex);
        m_events.append(QStringLiteral("finished"));
        m_finishes.append(state);
        m_lastThread = QThread::currentThread();
    }
    void taskProgress(HLBgTask *task, const HLProgressState &state) override
    {
        QMutexLocker locker(&m_mutex);
        m_events.append(QStringLiteral("progress %1/%2").arg(state.done).arg(state.total));
    }

    QStringList events() const
    {
        QMutexLocker locker(&m_mutex);
        return m_events;
    }
    QList<HLFinishState> finishes() const
    {
        QMutexLocker locker(&m_mutex);
        return m_finishes;
    }
    int finishCount() const { return int(finishes().size()); }
    QThread *lastThread() const
    {
        QMutexLocker locker(&m_mutex);
        return m_lastThread;
    }

private:
    void record(const QString &what, HLBgTask *task)
    {
        Q_UNUSED(task)
        QMutexLocker locker(&m_mutex);
        m_events.append(what);
    }

    mutable QMutex m_mutex;
    QStringList m_events;
    QList<HLFinishState> m_finishes;
    QThread *m_lastThread = nullptr;
};

// No Q_OBJECT here: the tests moc only their own sources.
// Runs until told to stop. Counts its doStop() calls in `doStopCalls`; with
// a `gate`, doStart() first signals `entered` and blocks until the gate opens.
class KeepRunningTask : public HLBgTask
{
public:
    explicit KeepRunningTask(std::atomic<int> *doStopCalls = nullptr, QSemaphore *entered = nullptr,
                             QSemaphore *gate = nullptr)
        : m_doStopCalls(doStopCalls)
        , m_entered(entered)
        , m_gate(gate)
    {
    }

protected:
    bool doStart() override
    {
        if (m_entered)
            m_entered->release();
        // Bounded, so a broken test ends instead of hanging.
        if (m_gate)
            m_gate->tryAcquire(1, 20000);
        return true;
    }
    void doStop() override
    {
        if (m_doStopCalls)
            ++*m_doStopCalls;
    }

private:
    std::atomic<int> *m_doStopCalls;
    QSemaphore *m_entered;
    QSemaphore *m_gate;
};

// One call of run(): optionally blocks until `release` is given, then ends
// with `error`. Everything it sees is reported through atomics.
class GateTask : public HLBgSingleShotTask
{
public:
    explicit GateTask(QSemaphore *release = nullptr, const XwError &error = XwError(), bool honoursCancel = false)
        : m_release(release)
        , m_error(error)
        , m_honoursCancel(honoursCancel)
    {
    }

    std::atomic<bool> *ran = nullptr;
    std::atomic<bool> *sawCancel = nullptr;
    QSemaphore *entered = nullptr;

    void run(XwError &err) override
    {
        if (entered)
            entered->release();
        if (m_honoursCancel && isCanceled()) {
            if (sawCancel)
                sawCancel->store(true);
            return;
        }
        if (ran)
            ran->store(true);
        // Bounded, so a broken test ends instead of hanging.
        if (m_release)
            m_release->tryAcquire(1, 20000);
        err.add(m_error);
    }

private:
    QSemaphore *m_release;
    XwError m_error;
    bool m_honoursCancel;
};

// An operation type for tests, with both messages switched on or off.
class TestOpType : public HLOpTypeDescription
{
public:
    explicit TestOpType(bool messages = false)
        : m_messages(messages)
    {
    }
    QString name() const override { return QStringLiteral("Test operation"); }
    bool showSuccessMessage() const override { return m_messages; }
    bool showErrorMessage() const override { return m_messages; }

private:
    bool m_messages;
};

inline XwError testError(int code = -7)
{
    return XwError(code, QStringLiteral("HL"), QStringLiteral("Broken on purpose"));
}
