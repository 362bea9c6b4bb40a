/*
 * Controls the connection of the configured modules. Opening starts one poll task per enabled
 * entry and waits in a local event loop until each entry's state settles; closing stops all tasks
 * and waits for them to report stopped. While the connection is active, entry changes from the
 * devices controller start or stop tasks. Operations (write, read, fetch, reset, boot mode) build
 * records on this thread, run a task through HLOpRunner while a BusyScope marks the controller
 * busy, and fold the records into per-module results. Task stops asked for during an operation
 * wait until the scope ends.
 */
#include "devops/zvdevicesconctrl.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "devops/hlbgtasklauncher.h"
#include "devops/hlerrorindication.h"
#include "devops/hlfinishstate.h"
#include "devops/hlopinfo.h"
#include "devops/hloprunner.h"
#include "devops/hlopprogressindication.h"
#include "devops/zvdevicepolltask.h"
#include "devops/zvdevicereadcfgrecord.h"
#include "devops/zvdevicesreadcfgtask.h"
#include "devops/zvdevicesresettask.h"
#include "devops/zvdevicestartbootmodetask.h"
#include "devops/zvdeviceswritecfgtask.h"
#include "devops/zvdevsopdescrs.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hlconfigdevicestateref.h"
#include "hlconfig/hlconfigmodificationtracker.h"
#include "hlconfig/hldevicesconfigopsetconfigs.h"
#include "hlconfig/hlerrors.h"
#include "modlink/device.h"
#include "modlink/zvconfigimage.h"
#include "modlink/zverrors.h"
#include "xwmeas/zvmoduleconfig.h"

namespace {

// Interval in ms at which the open wait rechecks the states even when no state-change signal
// comes.
constexpr int HousekeepingMs = 100;
// What a module gets beyond its open time-out before a wait gives up on it.
constexpr int WaitMarginMs = 2000;
// Upper limit in ms for waiting until the stopped tasks report stopped on close.
constexpr int CloseWaitMs = 10000;

// An entry with no state counts as NoConnection.
int conStateOf(const HLConfigDevice *device)
{
    const QSharedPointer<HLConfigDeviceStateRef> state = device->stateRef();
    return state ? state->conState() : HLConfigDeviceStateRef::NoConnection;
}

// Settled means the open attempt has an outcome, Connected or Error; Connecting and NoConnection
// still count as pending.
bool isSettled(const HLConfigDevice *device)
{
    const int state = conStateOf(device);
    return state == HLConfigDeviceStateRef::Connected || state == HLConfigDeviceStateRef::Error;
}

} // namespace

// Marks an operation as running for as long as it is in scope.
class ZvDevicesConCtrl::BusyScope
{
public:
    // Entering sets busy and notifies. Leaving clears busy and applies the deferred stops before
    // busyChanged(false), so listeners see the stops already requested.
    explicit BusyScope(ZvDevicesConCtrl *ctrl)
        : m_ctrl(ctrl)
    {
        m_ctrl->m_busy = true;
        Q_EMIT m_ctrl->busyChanged(true);
        Q_EMIT m_ctrl->actionsStateChanged();
    }
    ~BusyScope()
    {
        m_ctrl->m_busy = false;
        m_ctrl->applyDeferredRemovals();
        Q_EMIT m_ctrl->busyChanged(false);
        Q_EMIT m_ctrl->actionsStateChanged();
    }

private:
    ZvDevicesConCtrl *m_ctrl;
};

ZvDevicesConCtrl::ZvDevicesConCtrl(QObject *parent)
    : QObject(parent)
    , m_openTimeoutMs(ZvDevicePollTask::DefaultOpenTimeoutMs)
    , m_resetPauseMs(ZvDevicesResetTask::DefaultRestartPauseMs)
{
}

// Both active and deferred tasks are asked to stop.
ZvDevicesConCtrl::~ZvDevicesConCtrl()
{
    // Poll tasks serve entries of a document that may go with us.
    for (ZvDevicePollTask *task : std::as_const(m_pollTasks))
        task->stopRequest();
    for (ZvDevicePollTask *task : std::as_const(m_deferredStops))
        task->stopRequest();
}

// The old controller's signals are disconnected first. A reference change is handled as a removal
// followed by an append, so the entry gets a new task with a fresh reference copy. The lists are
// recomputed even for a null controller, which leaves them empty.
void ZvDevicesConCtrl::setDevicesCtl(HLConfigDevicesCtl *devicesCtl)
{
    if (m_devicesCtl)
        disconnect(m_devicesCtl, nullptr, this, nullptr);
    m_devicesCtl = devicesCtl;
    if (m_devicesCtl) {
        connect(m_devicesCtl, &HLConfigDevicesCtl::deviceAppend, this, &ZvDevicesConCtrl::deviceAppend);
        connect(m_devicesCtl, &HLConfigDevicesCtl::deviceAboutToRemove, this, &ZvDevicesConCtrl::deviceRemoved);
        connect(m_devicesCtl, &HLConfigDevicesCtl::deviceAboutToRefChange, this, &ZvDevicesConCtrl::deviceRemoved);
        connect(m_devicesCtl, &HLConfigDevicesCtl::deviceRefChanged, this, &ZvDevicesConCtrl::deviceAppend);
        // Disabled entries take no part in the connection.
        connect(m_devicesCtl, &HLConfigDevicesCtl::deviceEnabled, this, &ZvDevicesConCtrl::deviceAppend);
        connect(m_devicesCtl, &HLConfigDevicesCtl::deviceDisabled, this, &ZvDevicesConCtrl::deviceRemoved);
        connect(m_devicesCtl, &HLConfigDevicesCtl::deviceStateRefChanged, this, &ZvDevicesConCtrl::updateDevStateList);
    }
    updateDevStateList();
    updateActionsState();
}

// Opening needs at least one enabled entry, an inactive connection and no running operation.
bool ZvDevicesConCtrl::canOpen() const
{
    return m_devicesCtl && !m_active && !m_busy && !m_devicesCtl->enabledDevices().isEmpty();
}

bool ZvDevicesConCtrl::canClose() const
{
    return m_devicesCtl && m_active && !m_busy;
}

bool ZvDevicesConCtrl::canBrowse() const
{
    return m_devicesCtl && !m_busy;
}

void ZvDevicesConCtrl::updateActionsState()
{
    Q_EMIT actionsStateChanged();
}

// Drops null and disabled entries and duplicates, keeping the order in which entries first appear.
QList<HLConfigDevice *> ZvDevicesConCtrl::takingPart(const QList<HLConfigDevice *> &devs) const
{
    QList<HLConfigDevice *> out;
    for (HLConfigDevice *device : devs) {
        if (device && device->isEnabled() && !out.contains(device))
            out.append(device);
    }
    return out;
}

// While inactive, or for an entry without a poll task, the entry counts as disconnected whatever
// its stored state. Signals go out only when one of the four lists changed; for example, an entry
// stored as Error but without a task lands in disconnected.
void ZvDevicesConCtrl::updateDevStateList()
{
    QList<HLConfigDevice *> disconnected, errors, connected, inProgress;
    if (m_devicesCtl) {
        for (HLConfigDevice *device : m_devicesCtl->allDevices()) {
            const int state = m_active && m_pollTasks.contains(device) ? conStateOf(device)
                                                                        : HLConfigDeviceStateRef::NoConnection;
            switch (state) {
            case HLConfigDeviceStateRef::Error:
                errors.append(device);
                break;
            case HLConfigDeviceStateRef::Connected:
                connected.append(device);
                break;
            case HLConfigDeviceStateRef::Connecting:
                inProgress.append(device);
                break;
            default:
                disconnected.append(device);
                break;
            }
        }
    }
    if (disconnected == m_disconnected && errors == m_errors && connected == m_connected
        && inProgress == m_inProgress)
        return;
    m_disconnected = disconnected;
    m_errors = errors;
    m_connected = connected;
    m_inProgress = inProgress;
    updateActionsState();
    Q_EMIT devConStateChanged();
}

// The task gets the controller's open time-out before it starts, and it is recorded and announced
// before it is launched.
void ZvDevicesConCtrl::startPollTask(HLConfigDevice *device)
{
    auto *task = new ZvDevicePollTask(device, m_monitor);
    task->setOpenTimeoutMs(m_openTimeoutMs);
    m_pollTasks.insert(device, task);
    Q_EMIT devTaskAdded(task);
    HLBgTaskLauncher::instance()->startTask(task, true);
}

// take() removes the task from the map at once, so the entry counts as disconnected even when its
// stop is deferred.
void ZvDevicesConCtrl::stopPollTask(HLConfigDevice *device)
{
    ZvDevicePollTask *task = m_pollTasks.take(device);
    if (!task)
        return;
    Q_EMIT devTaskRemoved(task);
    // An operation's records may still name it; it stops when that ends.
    if (m_busy)
        m_deferredStops.append(task);
    else
        task->stopRequest();
}

// The list is emptied before the stops, so a stop never sees or repeats an entry still in it.
void ZvDevicesConCtrl::applyDeferredRemovals()
{
    const QList<ZvDevicePollTask *> tasks = std::exchange(m_deferredStops, {});
    for (ZvDevicePollTask *task : tasks)
        task->stopRequest();
}

// Starts a task only while the connection is active, for an enabled entry that has none yet.
void ZvDevicesConCtrl::deviceAppend(HLConfigDevice *device)
{
    if (m_active && device->isEnabled() && !m_pollTasks.contains(device))
        startPollTask(device);
    updateDevStateList();
    updateActionsState();
}

void ZvDevicesConCtrl::deviceRemoved(HLConfigDevice *device)
{
    stopPollTask(device);
    updateDevStateList();
    updateActionsState();
}

// Error reporting follows m_reportResults.
void ZvDevicesConCtrl::allDevsOpenConnection()
{
    if (m_devicesCtl)
        openConnection(m_devicesCtl->allDevices(), m_reportResults);
}

// Returns no results while already active, while busy or without a controller. m_active is set
// before the wait, so entries appended during it also get tasks.
ZvDeviceOpResults ZvDevicesConCtrl::openConnection(const QList<HLConfigDevice *> &devs, bool reportErrors)
{
    if (m_active || m_busy || !m_devicesCtl)
        return {};
    m_active = true;
    Q_EMIT devConTrackActiveChanged(true);
    const ZvDeviceOpResults results = devsOpenConnection(devs, reportErrors);
    updateDevStateList();
    updateActionsState();
    return results;
}

// When called from devsReset, busy is already set, so no second BusyScope is made and busy stays
// set until the outer operation ends. An entry that already has a task is enabled again through a
// queued call, which runs the slot in the task's thread and republishes the task's state.
ZvDeviceOpResults ZvDevicesConCtrl::devsOpenConnection(const QList<HLConfigDevice *> &devs, bool reportErrors)
{
    const QList<HLConfigDevice *> devices = takingPart(devs);
    const QString opId = QStringLiteral("rovas_devs_op_con");
    HLOpProgressIndication *indication = HLOpProgressIndication::instance();
    const bool outer = !m_busy;
    std::optional<BusyScope> busy;
    if (outer)
        busy.emplace(this);
    indication->showOpStart(HLOpInfo{ZvDevsConnectOpDescr::instance(), opId, nullptr});

    for (HLConfigDevice *device : devices) {
        if (ZvDevicePollTask *task = m_pollTasks.value(device))
            QMetaObject::invokeMethod(task, "deviceTrackEnable", Qt::QueuedConnection);
        else
            startPollTask(device);
    }

    // Each module settles within its open time-out; the margin covers a
    // module whose task tracks already and sits without a module.
    QEventLoop loop;
    QTimer housekeeping;
    QElapsedTimer started;
    started.start();
    // An entry whose task vanished during the wait is no longer waited for. With the default 5000
    // ms open time-out, the wait ends after at most 7000 ms even if an entry stays Connecting.
    const auto check = [&] {
        bool pending = false;
        for (HLConfigDevice *device : devices)
            pending = pending || (m_pollTasks.contains(device) && !isSettled(device));
        if (!pending || started.hasExpired(m_openTimeoutMs + WaitMarginMs))
            loop.quit();
    };
    // Queued with the loop as context, so check runs from the loop's own event processing, and the
    // connection ends with the loop.
    if (m_devicesCtl)
        connect(m_devicesCtl, &HLConfigDevicesCtl::deviceStateRefChanged, &loop, check, Qt::QueuedConnection);
    connect(&housekeeping, &QTimer::timeout, &loop, check);
    housekeeping.start(HousekeepingMs);
    // A zero-delay shot checks once straight away, so a wait where every entry has already settled
    // ends without waiting a full 100 ms tick.
    QTimer::singleShot(0, &loop, check);
    loop.exec();

    indication->showOpFinish(opId, HLFinishState());

    ZvDeviceOpResults results;
    // An entry whose task went away during the wait gets no result. An unsettled entry, or one in
    // Error without an error code, is reported as DeviceNotFoundAny.
    for (HLConfigDevice *device : devices) {
        if (!m_pollTasks.contains(device))
            continue;
        ZvDeviceOpResult result{device->instanceText(), device->displayName(), XwError()};
        const QSharedPointer<HLConfigDeviceStateRef> state = device->stateRef();
        if (!isSettled(device))
            result.error = HLErrors::error(HLErrors::DeviceNotFoundAny);
        else if (state && state->conState() == HLConfigDeviceStateRef::Error)
            result.error = state->error().isError() ? state->error() : HLErrors::error(HLErrors::DeviceNotFoundAny);
        results.append(result);
    }
    bool anyError = false;
    for (const ZvDeviceOpResult &result : results)
        anyError = anyError || result.error.isError();
    if (reportErrors && anyError)
        HLErrorIndication::instance()->showErrorMsg(errorReportText(ZvDevsConnectOpDescr::instance()->name(), results),
                                                    XwError());
    updateDevStateList();
    return results;
}

// m_active is cleared first, so deviceAppend starts no new tasks and the lists show every entry as
// disconnected. The map is cleared before the stops are asked for.
void ZvDevicesConCtrl::allDevsCloseConnection()
{
    if (!m_active || m_busy)
        return;
    BusyScope busy(this);
    m_active = false;
    const QString opId = QStringLiteral("rovas_devs_op_disc");
    HLOpProgressIndication *indication = HLOpProgressIndication::instance();
    indication->showOpStart(HLOpInfo{ZvDevsDisconnectOpDescr::instance(), opId, nullptr});

    QEventLoop loop;
    int running = 0;
    const QList<ZvDevicePollTask *> tasks = m_pollTasks.values();
    m_pollTasks.clear();
    for (ZvDevicePollTask *task : tasks) {
        // Connected before the stop is asked for, so no finish is missed;
        // the task may be gone when the queued call arrives, so it only counts.
        ++running;
        // The loop is the context object, so the counting connection goes with it when the
        // function returns; stops that arrive after the 10 s limit are not counted.
        connect(task, &HLBgTask::stopped, &loop, [&] {
            if (--running == 0)
                loop.quit();
        }, Qt::QueuedConnection);
        Q_EMIT devTaskRemoved(task);
        task->stopRequest();
    }
    if (running > 0) {
        QTimer::singleShot(CloseWaitMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    updateDevStateList();
    indication->showOpFinish(opId, HLFinishState());
    Q_EMIT devConTrackActiveChanged(false);
}

void ZvDevicesConCtrl::devicesBrowse()
{
    if (canBrowse())
        Q_EMIT browseRequested();
}

// Adds OperationInProgress and returns true only while an operation runs; operations call it first
// and return empty results on refusal.
bool ZvDevicesConCtrl::refuseWhenBusy(XwError &err) const
{
    if (!m_busy)
        return false;
    err.add(HLErrors::error(HLErrors::OperationInProgress));
    return true;
}

// An entry without a poll task or a live device gets NotOpened up front, and the operation's later
// steps skip a record that is already in error.
template <class Record>
QList<QSharedPointer<ZvDeviceOpRecord>> ZvDevicesConCtrl::makeRecords(const QList<HLConfigDevice *> &devs) const
{
    QList<QSharedPointer<ZvDeviceOpRecord>> records;
    for (HLConfigDevice *device : takingPart(devs)) {
        auto record = QSharedPointer<Record>::create(device, m_pollTasks.value(device));
        // Every selected module appears in the result: one that is not
        // connected is said to be so, not counted as done.
        if (!record->pollTask || !record->device)
            record->error = XwMeas::ZvErrors::protocolError(XwMeas::ZvErrors::NotOpened);
        records.append(record);
    }
    return records;
}

// Only the error of the run's result is used.
XwError ZvDevicesConCtrl::runOperation(HLBgTask *task, const HLOpTypeDescription *descr, const QString &opId)
{
    return HLOpRunner::run(task, descr, opId, false).error;
}

// Each record yields one result, in record order, and all record errors are merged into err. An
// empty record list gives NoModuleTakesPart. With reporting on, the result is shown as the success
// message, as that single error, or as a per-module report.
ZvDeviceOpResults ZvDevicesConCtrl::finishOperation(const QList<QSharedPointer<ZvDeviceOpRecord>> &records,
                                                    const HLOpTypeDescription *descr,
                                                    const QString &successMessage, XwError &err)
{
    ZvDeviceOpResults results;
    XwError first;
    for (const QSharedPointer<ZvDeviceOpRecord> &record : records) {
        results.append({record->instanceText, record->displayName, record->error});
        first.add(record->error);
    }
    if (records.isEmpty())
        first.add(HLErrors::error(HLErrors::NoModuleTakesPart));
    err.add(first);
    if (m_reportResults) {
        if (first.isSuccess())
            Q_EMIT operationSucceeded(descr->name(), successMessage);
        else if (records.isEmpty())
            HLErrorIndication::instance()->showErrorMsg(descr->name(), first);
        else
            HLErrorIndication::instance()->showErrorMsg(errorReportText(descr->name(), results), XwError());
    }
    return results;
}

// Records already in error are skipped. The entry is looked up again by instance text, because the
// record holds only a snapshot. A missing or non-ZvModuleConfig entry, or a failed encoding, sets
// only that record's error. The task runs only when there is at least one record.
ZvDeviceOpResults ZvDevicesConCtrl::devsWriteCfg(const QList<HLConfigDevice *> &devs, XwError &err)
{
    if (refuseWhenBusy(err))
        return {};
    BusyScope busy(this);
    const QList<QSharedPointer<ZvDeviceOpRecord>> records = makeRecords<ZvDeviceOpRecord>(devs);
    for (const QSharedPointer<ZvDeviceOpRecord> &record : records) {
        if (record->error.isError())
            continue;
        // Encoded here: the configuration belongs to this thread.
        const HLConfigDevice *device = m_devicesCtl ? m_devicesCtl->findByInstanceText(record->instanceText) : nullptr;
        auto *cfg = device ? qobject_cast<XwMeas::ZvModuleConfig *>(device->deviceConfig().data()) : nullptr;
        if (!cfg)
            record->error = HLErrors::error(HLErrors::DeviceNotFound);
        else
            encodeConfigImage(*cfg, record->image, record->error);
    }
    if (!records.isEmpty())
        err.add(runOperation(new ZvDevicesWriteCfgTask(records), ZvDevicesWriteCfgTask::opTypeDescr(),
                             ZvDevicesWriteCfgTask::opId()));
    return finishOperation(records, ZvDevicesWriteCfgTask::opTypeDescr(),
                           tr("Modules configuration write is done successfully!"), err);
}

// The configurations read are applied after the task returns. Records in error or without a
// configuration are skipped, and an entry that has gone or lost its configuration is marked
// DeviceNotFound.
ZvDeviceOpResults ZvDevicesConCtrl::devsReadCfg(const QList<HLConfigDevice *> &devs, XwError &err)
{
    if (refuseWhenBusy(err))
        return {};
    BusyScope busy(this);
    const QList<QSharedPointer<ZvDeviceOpRecord>> records = makeRecords<ZvDeviceReadCfgRecord>(devs);
    if (!records.isEmpty())
        err.add(runOperation(new ZvDevicesReadCfgTask(records), ZvDevicesReadCfgTask::opTypeDescr(),
                             ZvDevicesReadCfgTask::opId()));

    // The document changes only here, in one undoable step.
    auto *op = new HLDevicesConfigOpSetConfigs(ZvDevicesReadCfgTask::opTypeDescr()->name());
    for (const QSharedPointer<ZvDeviceOpRecord> &base : records) {
        const auto record = base.staticCast<ZvDeviceReadCfgRecord>();
        if (record->error.isError() || !record->hasConfig)
            continue;
        const HLConfigDevice *device = m_devicesCtl ? m_devicesCtl->findByInstanceText(record->instanceText) : nullptr;
        if (!device || !device->deviceConfig())
            record->error = HLErrors::error(HLErrors::DeviceNotFound);
        else
            op->addDevice(device, record->json);
    }
    // An empty operation, or one without a controller, is deleted unused. Without a modification
    // tracker for this configuration, the operation is applied directly and its apply error is not
    // reported.
    if (op->isEmpty() || !m_devicesCtl) {
        delete op;
    } else {
        HLConfig *config = m_devicesCtl->config();
        HLConfigModificationTracker *tracker = HLConfigModificationTracker::instance();
        if (tracker->config() == config) {
            tracker->execute(op);
        } else {
            // No undo history for this document (zvctl): apply it directly.
            XwError applyErr;
            op->apply(config, applyErr);
            delete op;
        }
    }
    return finishOperation(records, ZvDevicesReadCfgTask::opTypeDescr(),
                           tr("Modules configuration read is done successfully!"), err);
}

// Nothing goes into the document. Each result carries the read JSON and the live module's type,
// and every record error is merged into err.
ZvDeviceReadResults ZvDevicesConCtrl::devsFetchCfg(const QList<HLConfigDevice *> &devs, XwError &err)
{
    if (refuseWhenBusy(err))
        return {};
    BusyScope busy(this);
    const QList<QSharedPointer<ZvDeviceOpRecord>> records = makeRecords<ZvDeviceReadCfgRecord>(devs);
    // Another module type is no refusal here: the caller tells it apart.
    for (const QSharedPointer<ZvDeviceOpRecord> &record : records)
        record->configType = nullptr;
    if (records.isEmpty())
        err.add(HLErrors::error(HLErrors::NoModuleTakesPart));
    else
        err.add(runOperation(new ZvDevicesReadCfgTask(records), ZvDevicesReadCfgTask::opTypeDescr(),
                             ZvDevicesReadCfgTask::opId()));
    ZvDeviceReadResults results;
    for (const QSharedPointer<ZvDeviceOpRecord> &base : records) {
        const auto record = base.staticCast<ZvDeviceReadCfgRecord>();
        err.add(record->error);
        // The type is read under the module's own lock.
        results.append({{record->instanceText, record->displayName, record->error},
                        record->json,
                        record->hasConfig,
                        record->device ? record->device->type() : nullptr});
    }
    return results;
}

// The reset task's deadline per module is the open time-out plus the margin, 7000 ms by default.
ZvDeviceOpResults ZvDevicesConCtrl::devsReset(const QList<HLConfigDevice *> &devs, XwError &err)
{
    if (refuseWhenBusy(err))
        return {};
    BusyScope busy(this);
    const QList<HLConfigDevice *> devices = takingPart(devs);
    const QList<QSharedPointer<ZvDeviceOpRecord>> records = makeRecords<ZvDeviceOpRecord>(devices);
    if (!records.isEmpty())
        err.add(runOperation(new ZvDevicesResetTask(records, m_openTimeoutMs + WaitMarginMs, m_resetPauseMs),
                             ZvDevicesResetTask::opTypeDescr(), ZvDevicesResetTask::opId()));

    // Track the modules again and wait until each has settled.
    QList<HLConfigDevice *> reset;
    for (HLConfigDevice *device : devices) {
        if (m_pollTasks.contains(device)) {
            // Clearing the state makes isSettled false, so the wait that follows cannot end on the
            // state from before the reset.
            device->setDevStateRef({});
            reset.append(device);
        }
    }
    if (!reset.isEmpty())
        devsOpenConnection(reset, false);
    for (const QSharedPointer<ZvDeviceOpRecord> &record : records) {
        if (record->error.isError())
            continue;
        const HLConfigDevice *device = m_devicesCtl ? m_devicesCtl->findByInstanceText(record->instanceText) : nullptr;
        const QSharedPointer<HLConfigDeviceStateRef> state = device ? device->stateRef() : nullptr;
        // A record whose entry has no state keeps its success; an entry not back to Connected gets
        // its state's error, or DeviceNotFoundAny when the state has none.
        if (!state || state->conState() == HLConfigDeviceStateRef::Connected)
            continue;
        record->error = state->error().isError() ? state->error() : HLErrors::error(HLErrors::DeviceNotFoundAny);
    }
    return finishOperation(records, ZvDevicesResetTask::opTypeDescr(), tr("Modules reset is done successfully!"), err);
}

// Takes a single entry. A null or disabled entry gives NoModuleTakesPart; an entry that is not
// opened keeps NotOpened and no task runs.
void ZvDevicesConCtrl::devStartBootMode(HLConfigDevice *dev, XwError &err)
{
    if (refuseWhenBusy(err))
        return;
    BusyScope busy(this);
    const QList<QSharedPointer<ZvDeviceOpRecord>> records = makeRecords<ZvDeviceOpRecord>({dev});
    if (records.isEmpty()) {
        err.add(HLErrors::error(HLErrors::NoModuleTakesPart));
        return;
    }
    const QSharedPointer<ZvDeviceOpRecord> record = records.first();
    if (record->error.isSuccess()) {
        XwError taskErr = runOperation(new ZvDeviceStartBootModeTask(record, m_openTimeoutMs + WaitMarginMs),
                                       ZvDeviceStartBootModeTask::opTypeDescr(), ZvDeviceStartBootModeTask::opId());
        record->error.add(taskErr);
    }
    err.add(record->error);
}

// The report has one line per module, showing either the success text or the module's error text.
QString ZvDevicesConCtrl::errorReportText(const QString &opName, const ZvDeviceOpResults &results)
{
    QString text = tr("Operation '%1' complited with errors").arg(opName) + QStringLiteral(":\n");
    for (const ZvDeviceOpResult &result : results) {
        text += QStringLiteral("\n  ") + result.displayName + QStringLiteral(": ")
            + (result.error.isSuccess() ? tr("Completed Successfully") : result.error.text());
    }
    return text;
}
