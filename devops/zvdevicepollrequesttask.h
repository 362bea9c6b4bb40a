#pragma once

#include <QSharedPointer>
#include <QTimer>

#include "devops/hlbgtask.h"

class ZvDeviceOpRecord;
class ZvDevicePollTask;
#include "devops/zvdevicereqstate.h"

// Has a module's poll task run one command in the poll task's thread (where
// the module's connection is used) and finishes with its result. A poll
// task that never answers (stopped, or its module hangs) cannot hold the
// operation: after the deadline the module counts as not found.
class ZvDevicePollRequestTask : public HLBgTask
{
    Q_OBJECT
public:
    ZvDevicePollRequestTask(const QSharedPointer<ZvDeviceOpRecord> &record, int deadlineMs);

public Q_SLOTS:
    void onResetFinish(const XwError &err);

protected:
    bool doStart() override;
    // Connects this task's request signal to the poll task's slot.
    virtual void connectRequest(ZvDevicePollTask *pollTask) = 0;
    virtual void emitRequest(const QSharedPointer<ZvDeviceReqState> &reqState) = 0;

private:
    QSharedPointer<ZvDeviceOpRecord> m_record;
    QSharedPointer<ZvDeviceReqState> m_reqState;
    int m_deadlineMs;
    QTimer *m_deadline = nullptr;
};
