#include "devops/zvdevicesresettask.h"

#include <QEventLoop>
#include <QTimer>

#include "devops/zvdeviceresetsubtask.h"
#include "devops/zvdevsopdescrs.h"

ZvDevicesResetTask::ZvDevicesResetTask(const QList<QSharedPointer<ZvDeviceOpRecord>> &records,
                                       int requestDeadlineMs, int restartPauseMs)
    : ZvDevicesFanOutTask(records)
    , m_requestDeadlineMs(requestDeadlineMs)
    , m_restartPauseMs(restartPauseMs)
{
}

const HLOpTypeDescription *ZvDevicesResetTask::opTypeDescr()
{
    static const ZvDevsResetOpDescr descr;
    return &descr;
}

HLBgTask *ZvDevicesResetTask::makeSubTask(const QSharedPointer<ZvDeviceOpRecord> &record)
{
    return new ZvDeviceResetSubTask(record, m_requestDeadlineMs);
}

void ZvDevicesResetTask::doStopRequest()
{
    // Any thread: the queued connection below carries it into the pause.
    Q_EMIT pauseCut();
}

void ZvDevicesResetTask::afterSubTasks()
{
    bool anyReset = false;
    for (const QSharedPointer<ZvDeviceOpRecord> &record : records())
        anyReset = anyReset || record->error.isSuccess();
    if (!anyReset || m_restartPauseMs <= 0 || isCanceled())
        return;
    // Sleeps without a busy thread, and wakes at once on a stop request.
    // Precise: a pause of 2 s or more would otherwise be a coarse timer,
    // which may end up to 5 % early, before the modules are back.
    QEventLoop loop;
    QTimer::singleShot(m_restartPauseMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    connect(this, &ZvDevicesResetTask::pauseCut, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    if (!isCanceled())
        loop.exec();
}
