/*
 * Runs one sub-task per record that has no error yet and starts each through the shared launcher.
 * It then waits for all of them together and copies each finished sub-task's error back into its
 * record before the derived afterSubTasks hook runs.
 */
#include "devops/zvdevicesfanouttask.h"

#include "devops/hlbgmultitaskwait.h"
#include "devops/hlbgtasklauncher.h"
#include "devops/hlfinishstate.h"

ZvDevicesFanOutTask::ZvDevicesFanOutTask(const QList<QSharedPointer<ZvDeviceOpRecord>> &records)
    : m_records(records)
{
}

void ZvDevicesFanOutTask::run(XwError &err)
{
    Q_UNUSED(err)
    HLBgMultiTaskWait wait;
    QList<QSharedPointer<ZvDeviceOpRecord>> started;
    for (const QSharedPointer<ZvDeviceOpRecord> &record : m_records) {
        if (record->error.isError())
            continue;
        HLBgTask *sub = makeSubTask(record);
        if (!sub)
            continue;
        // Results are looked up later by the record's instanceText.
        wait.addTask(sub, record->instanceText);
        started.append(record);
        HLBgTaskLauncher::instance()->startTask(sub, true);
    }
    wait.wait();
    for (const QSharedPointer<ZvDeviceOpRecord> &record : started) {
        // A record with no stored result keeps the error it already had.
        if (const HLFinishState *result = wait.result(record->instanceText))
            record->error = result->error;
    }
    afterSubTasks();
}
