#pragma once

#include <QObject>
#include <mutex>

#include "devops/hlbgtasktracker.h"
#include "devops/hlcanceltrigger.h"
#include "devops/hlopinfo.h"

// Turns a task into a user-visible operation: its start, progress and finish
// go to HLOpProgressIndication::instance() as signals (queued into the main
// thread), and as cancel trigger it forwards Cancel as a stop request.
//
// Usually on the main thread's stack for the duration of one operation, which
// HLOpProgressIndication::waitOp() keeps open until the finish has arrived.
// Lifetime rules: the task holds this tracker by raw pointer, so it must stay
// alive until the task has reported its finish; and it signals through the
// process-wide indication, which outlives every tracker. The destructor waits
// for a notification in progress in the task's thread.
class HLOpTaskProgressTracker : public QObject, public HLBgTaskTracker, public HLCancelTrigger
{
    Q_OBJECT
public:
    HLOpTaskProgressTracker(const HLOpTypeDescription *type, const QString &id, bool cancellable,
                            QObject *parent = nullptr);
    ~HLOpTaskProgressTracker() override;

    HLOpInfo opInfo() const { return m_opInfo; }

    void taskStarted(HLBgTask *task) override;
    void taskFinished(HLBgTask *task, const HLFinishState &state) override;
    void taskProgress(HLBgTask *task, const HLProgressState &state) override;
    void cancel() override;

Q_SIGNALS:
    void opStart(HLOpInfo opInfo);
    void opProgress(QString opid, HLProgressState progr);
    void opFinish(QString opid, HLFinishState state);

private:
    const HLOpInfo m_opInfo;
    // Guards m_task and is held while notifying, so that neither the task nor
    // this tracker disappears under the other. Recursive: a receiver in the
    // task's own thread may call cancel(). The standard one: a thread
    // checker follows it, where Qt's recursive mutex is out of its sight.
    mutable std::recursive_mutex m_mutex;
    HLBgTask *m_task = nullptr;
};
