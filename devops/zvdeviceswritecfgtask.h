/*
 * Declares the task that writes configurations. The shared fan-out run calls its sub-task factory
 * once for each record not yet failed.
 */
#pragma once

#include "devops/zvdevicesfanouttask.h"

class HLOpTypeDescription;

// Writes the configuration of several modules in parallel.
class ZvDevicesWriteCfgTask : public ZvDevicesFanOutTask
{
    Q_OBJECT
public:
    using ZvDevicesFanOutTask::ZvDevicesFanOutTask;

    static const HLOpTypeDescription *opTypeDescr();
    // The id the operation runs under, distinct from the read, reset and boot-mode ids.
    static QString opId() { return QStringLiteral("rovas_dev_op_wrcfg"); }

protected:
    HLBgTask *makeSubTask(const QSharedPointer<ZvDeviceOpRecord> &record) override;
};
