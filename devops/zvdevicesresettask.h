#pragma once

#include "devops/zvdevicesfanouttask.h"

class HLOpTypeDescription;

// Resets several modules in parallel (each through its poll task), then
// gives them time to restart. A stop request cuts the pause short.
class ZvDevicesResetTask : public ZvDevicesFanOutTask
{
    Q_OBJECT
public:
    static constexpr int DefaultRestartPauseMs = 6000;

    ZvDevicesResetTask(const QList<QSharedPointer<ZvDeviceOpRecord>> &records, int requestDeadlineMs,
                       int restartPauseMs = DefaultRestartPauseMs);

    static const HLOpTypeDescription *opTypeDescr();
    static QString opId() { return QStringLiteral("rovas_dev_op_reset"); }

protected:
    HLBgTask *makeSubTask(const QSharedPointer<ZvDeviceOpRecord> &record) override;
    void afterSubTasks() override;
    void doStopRequest() override;

Q_SIGNALS:
    void pauseCut();

private:
    int m_requestDeadlineMs;
    int m_restartPauseMs;
};
