#pragma once

#include <QList>
#include <QMutex>
#include <QObject>

#include <atomic>

#include "devops/hlbgtasktracker.h"
#include "devops/hlcancelindicator.h"
#include "devops/hlcanceltrigger.h"
#include "devops/hlfinishstate.h"
#include "devops/hlprogresstracker.h"

// A piece of background work with a fixed start/stop protocol. The launcher
// moves it into a worker thread and requests its start; `processStart` runs
// there and calls `doStart()`. A task whose `doStart()` returns false has
// finished; one that returns true keeps running until a stop request. Either
// way every started task reports exactly one finish: `doStop()`, then
// `taskFinished` to every tracker in registration order, then `stopped()`.
//
// Thread contract:
// - A worker never touches an object that belongs to the GUI thread (the
//   document, its device entries, widgets, the indications' state).
// - Records and requests are built on the GUI thread from snapshots (copies of
//   the values the work needs) before the task is started.
// - Workers hand values back through queued signals carrying registered value
//   types, or through records the GUI reads only after the task has finished.
// - Raw pointers to document objects never cross threads: a worker may carry
//   one only as an opaque key, never dereference it.
// - Stop requests, aborts and `isCanceled()` may come from any thread; the
//   flags are atomics. Everything else of the task runs in its own thread.
class HLBgTask : public QObject, public HLCancelIndicator, public HLProgressTracker, public HLCancelTrigger
{
    Q_OBJECT
public:
    explicit HLBgTask(QObject *parent = nullptr);
    ~HLBgTask() override;

    // Only before the task is started; the tracker is not owned.
    void addTracker(HLBgTaskTracker *tracker);
    // Replaces the error the task will finish with.
    void setError(const XwError &error);
    // The error so far, and whether a stop has been requested.
    HLFinishState finishState() const;

    bool isCanceled() const override;
    bool isStopRequested() const { return m_stopRequested.load(); }
    bool isAborted() const { return m_aborted.load(); }
    // From `processStart` until the finish has been reported.
    bool isRunning() const { return m_running.load(); }
    bool isFinished() const { return m_finished.load(); }

    // As HLProgressTracker: tells every tracker, in the calling thread.
    void setProgress(const HLProgressState &state) override;
    // As HLCancelTrigger: the same as stopRequest().
    void cancel() override;

Q_SIGNALS:
    void startRequested();
    void started();
    void stopRequested();
    void stopped();

public Q_SLOTS:
    void startRequest();
    void stopRequest();
    // Only marks the task: no signal, no finish; running work sees it through
    // isCanceled().
    void abort();
    void processStart();
    void processStop();

public:
    // True: the launcher deletes the task once it has stopped.
    virtual bool autoDelete() const;

protected:
    bool event(QEvent *event) override;

    // Called in the requesting thread by stopRequest() and cancel().
    virtual void doStopRequest();
    // The work begins; false: the task has finished already.
    virtual bool doStart();
    // Called exactly once, when the task finishes.
    virtual void doStop();

private:
    void finish();

    std::atomic<bool> m_stopRequested{false};
    std::atomic<bool> m_aborted{false};
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_started{false};
    std::atomic<bool> m_finished{false};
    QList<HLBgTaskTracker *> m_trackers;
    mutable QMutex m_errorMutex;
    XwError m_error;
};
