#pragma once

#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

#include <map>
#include <memory>

#include "devops/hlbgtasktracker.h"

class QEventLoop;

// Lets a parent task run one sub-task per module in parallel and collect the
// results by key. Usually on the parent's stack:
//
//     HLBgMultiTaskWait wait;
//     for (...) { auto *sub = ...; wait.addTask(sub, key); launcher->startTask(sub, true); }
//     wait.wait();
//     const HLFinishState *r = wait.result(key);
//
// The finishes arrive in the sub-tasks' threads. wait() blocks the calling
// thread in a local event loop (its events still flow) that the last finish
// quits; it does not spin. Lifetime: as a tracker it must outlive its tasks'
// finishes, so wait() for them before it goes out of scope.
class HLBgMultiTaskWait : public HLBgTaskTracker
{
public:
    HLBgMultiTaskWait();
    ~HLBgMultiTaskWait() override;

    // Before the task is started. An empty key: waited for, no result kept.
    void addTask(HLBgTask *task, const QString &key = QString());

    // Until every added task has finished, or `timeoutMs` has passed
    // (negative: no limit). True when none is pending.
    bool wait(int timeoutMs = -1);

    // The finish state stored under `key`, or null. Stays valid (and is
    // updated in place) for the life of this object.
    const HLFinishState *result(const QString &key) const;

    int pendingCount() const;
    // How often the waiting thread woke up; a measure that it did not spin.
    quint64 wakeUps() const;

    void taskFinished(HLBgTask *task, const HLFinishState &state) override;

private:
    mutable QMutex m_mutex;
    QList<HLBgTask *> m_pending;
    QHash<HLBgTask *, QString> m_keys;
    std::map<QString, std::unique_ptr<HLFinishState>> m_results;
    // The loop of the wait in progress, reached only under the mutex.
    QEventLoop *m_loop = nullptr;
    quint64 m_wakeUps = 0;
};
