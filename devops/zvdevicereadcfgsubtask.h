#pragma once

#include <QSharedPointer>

#include "devops/hlbgsingleshottask.h"

class ZvDeviceReadCfgRecord;

// Reads one module's configuration into its record, in a thread of its own.
class ZvDeviceReadCfgSubTask : public HLBgSingleShotTask
{
    Q_OBJECT
public:
    explicit ZvDeviceReadCfgSubTask(const QSharedPointer<ZvDeviceReadCfgRecord> &record);

protected:
    void run(XwError &err) override;

private:
    QSharedPointer<ZvDeviceReadCfgRecord> m_record;
};
