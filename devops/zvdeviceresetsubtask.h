/*
 * Reset request: the base's request goes out as the resetRequest signal, which is wired to the
 * poll task's resetRequest slot.
 */
#pragma once

#include "devops/zvdevicepollrequesttask.h"

// Has one module's poll task reset the module.
class ZvDeviceResetSubTask : public ZvDevicePollRequestTask
{
    Q_OBJECT
public:
    using ZvDevicePollRequestTask::ZvDevicePollRequestTask;

Q_SIGNALS:
    void resetRequest(QSharedPointer<ZvDeviceReqState> reqState);

protected:
    void connectRequest(ZvDevicePollTask *pollTask) override;
    // Emitted after connectRequest in doStart, so the call is queued into the poll task's thread.
    void emitRequest(const QSharedPointer<ZvDeviceReqState> &reqState) override { Q_EMIT resetRequest(reqState); }
};
