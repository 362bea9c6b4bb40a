#pragma once

#include "devops/zvdevicepollrequesttask.h"

class HLOpTypeDescription;

// Has one module's poll task switch the module to boot mode; tracking stays
// off afterwards (the firmware update reconnects when it is done).
class ZvDeviceStartBootModeTask : public ZvDevicePollRequestTask
{
    Q_OBJECT
public:
    using ZvDevicePollRequestTask::ZvDevicePollRequestTask;

    static const HLOpTypeDescription *opTypeDescr();
    static QString opId() { return QStringLiteral("rovas_dev_op_bootmode"); }

Q_SIGNALS:
    void bootRequest(QSharedPointer<ZvDeviceReqState> reqState);

protected:
    void connectRequest(ZvDevicePollTask *pollTask) override;
    void emitRequest(const QSharedPointer<ZvDeviceReqState> &reqState) override { Q_EMIT bootRequest(reqState); }
};
