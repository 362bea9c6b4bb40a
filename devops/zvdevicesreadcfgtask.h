#pragma once

#include "devops/zvdevicesfanouttask.h"

class HLOpTypeDescription;

// Reads the configuration of several modules in parallel; the GUI thread
// loads the results into the document afterwards.
class ZvDevicesReadCfgTask : public ZvDevicesFanOutTask
{
    Q_OBJECT
public:
    using ZvDevicesFanOutTask::ZvDevicesFanOutTask;

    static const HLOpTypeDescription *opTypeDescr();
    static QString opId() { return QStringLiteral("rovas_dev_op_rdcfg"); }

protected:
    HLBgTask *makeSubTask(const QSharedPointer<ZvDeviceOpRecord> &record) override;
};
