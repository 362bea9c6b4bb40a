#pragma once

#include <QList>
#include <QSharedPointer>

#include "devops/hlbgsingleshottask.h"
#include "devops/zvdeviceoprecord.h"

// A top-level operation over several modules: one sub-task per record, each
// in a thread of its own, waited for together; each record then carries its
// module's result. The task's own error stays success: failures travel in
// the records.
class ZvDevicesFanOutTask : public HLBgSingleShotTask
{
    Q_OBJECT
public:
    explicit ZvDevicesFanOutTask(const QList<QSharedPointer<ZvDeviceOpRecord>> &records);

    const QList<QSharedPointer<ZvDeviceOpRecord>> &records() const { return m_records; }

protected:
    void run(XwError &err) override;
    // The sub-task for a record, or null when the record's result is
    // already known (its error is set).
    virtual HLBgTask *makeSubTask(const QSharedPointer<ZvDeviceOpRecord> &record) = 0;
    // After every sub-task has finished.
    virtual void afterSubTasks() {}

private:
    QList<QSharedPointer<ZvDeviceOpRecord>> m_records;
};
