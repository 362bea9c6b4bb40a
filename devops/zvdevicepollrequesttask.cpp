/*
 * Base for sub-tasks that ask a module's poll task to run one command. doStart creates the request
 * state, arms a deadline and emits the request through the subclass. Whichever finishes the state
 * first, the poll task's answer or the deadline, ends this task with that error.
 */
#include "devops/zvdevicepollrequesttask.h"

#include "devops/zvdeviceoprecord.h"
#include "devops/zvdevicepolltask.h"
#include "devops/zvdevicereqstate.h"
#include "hlconfig/hlerrors.h"
#include "modlink/zverrors.h"

ZvDevicePollRequestTask::ZvDevicePollRequestTask(const QSharedPointer<ZvDeviceOpRecord> &record, int deadlineMs)
    : m_record(record)
    , m_deadlineMs(deadlineMs)
{
}

// Without a poll task the task does not start and fails with NotOpened. The deadline lambda holds
// its own share of the request state, so the state outlives the timer's last shot.
bool ZvDevicePollRequestTask::doStart()
{
    ZvDevicePollTask *pollTask = m_record->pollTask.data();
    if (!pollTask) {
        setError(XwMeas::ZvErrors::protocolError(XwMeas::ZvErrors::NotOpened));
        return false;
    }
    // Made here, so its finished() is queued into this task's thread.
    m_reqState = QSharedPointer<ZvDeviceReqState>::create();
    connect(m_reqState.data(), &ZvDeviceReqState::finished, this, &ZvDevicePollRequestTask::onResetFinish);
    m_deadline = new QTimer(this);
    m_deadline->setSingleShot(true);
    const QSharedPointer<ZvDeviceReqState> reqState = m_reqState;
    connect(m_deadline, &QTimer::timeout, this,
            [reqState] { reqState->finish(HLErrors::error(HLErrors::DeviceNotFoundAny)); });
    m_deadline->start(m_deadlineMs);
    connectRequest(pollTask);
    emitRequest(m_reqState);
    return true;
}

// Stops the deadline so it cannot fire after the answer; the state's finish() takes only the first
// result in any case.
void ZvDevicePollRequestTask::onResetFinish(const XwError &err)
{
    if (m_deadline)
        m_deadline->stop();
    setError(err);
    stopRequest();
}
