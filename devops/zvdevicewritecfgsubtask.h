#pragma once

#include <QSharedPointer>

#include "devops/hlbgsingleshottask.h"

class ZvDeviceOpRecord;

// Writes one module's configuration image and reads it back for
// comparison, in a thread of its own.
class ZvDeviceWriteCfgSubTask : public HLBgSingleShotTask
{
    Q_OBJECT
public:
    explicit ZvDeviceWriteCfgSubTask(const QSharedPointer<ZvDeviceOpRecord> &record);

protected:
    void run(XwError &err) override;

private:
    QSharedPointer<ZvDeviceOpRecord> m_record;
};
