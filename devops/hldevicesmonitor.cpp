/*
 * Watches the devices that plugin resolvers report and hands opened ones to the trackers waiting
 * for them, all in a thread of its own. Public calls only emit signals queued into that thread; a
 * coarse timer re-resolves the devices when the tracker list has changed, no pass has run yet or
 * the refresh interval has passed. Opens run as tasks on a thread pool and report their start and
 * finish back as queued signals. A finish serves the waiting trackers and the state-list and
 * open-devices requests, each answered once none of its opens is outstanding. Stopping answers
 * pending requests and tells the trackers; the thread quits once the last tracker has stopped.
 */
#include "devops/hldevicesmonitor.h"

#include "devops/hltsanhandover.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QTimerEvent>

#include "devops/bgdeviceopentask.h"
#include "devops/devicestats.h"
#include "hlconfig/hldeviceplugin.h"
#include "hlconfig/hldevicepluginregistry.h"
#include "hlconfig/hlerrors.h"
#include "modlink/devicesresolver.h"
#include "modlink/zvmodule.h"

// Diagnosis only; QT_LOGGING_RULES="zv.devops.monitor.debug=true" shows it.
Q_LOGGING_CATEGORY(lcDevicesMonitor, "zv.devops.monitor", QtWarningMsg)

namespace {

// Modules give their display name and any other device its full description; the result goes only
// into debug logging.
QString displayName(const XwMeas::Device *device)
{
    if (const auto *module = qobject_cast<const XwMeas::ZvModule *>(device))
        return module->displayName();
    return device->devFullDescr();
}

// Several plugins may share one resolver, and each is kept once, because refresh appends every
// resolver's result and a duplicate would list the same devices twice.
QList<XwMeas::DevicesResolver *> pluginResolvers()
{
    QList<XwMeas::DevicesResolver *> resolvers;
    for (const HLDevicePlugin *plugin : HLDevicePluginRegistry::plugins()) {
        XwMeas::DevicesResolver *resolver = plugin->resolver();
        if (resolver && !resolvers.contains(resolver))
            resolvers.append(resolver);
    }
    return resolvers;
}

// Holds the process-wide monitor for the post routine; exchange to null makes the deletion happen
// at most once.
std::atomic<HLDevicesMonitor *> processMonitor{nullptr};

void destroyProcessMonitor()
{
    delete processMonitor.exchange(nullptr);
}

} // namespace

HLDevicesMonitor *HLDevicesMonitor::instance()
{
    // The static only makes the creation run once; callers read the pointer through
    // processMonitor, which is null once the post routine has destroyed the monitor.
    static HLDevicesMonitor *const created = [] {
        Q_ASSERT_X(QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread(),
                   "HLDevicesMonitor::instance", "first call must come from the application's thread");
        auto *monitor = new HLDevicesMonitor(pluginResolvers());
        processMonitor.store(monitor);
        // No thread of the monitor may outlive the application.
        qAddPostRoutine(destroyProcessMonitor);
        return monitor;
    }();
    Q_UNUSED(created);
    return processMonitor.load();
}

HLDevicesMonitor::HLDevicesMonitor(const QList<XwMeas::DevicesResolver *> &resolvers, const XwMeas::Clock *clock)
    : m_resolvers(resolvers)
    , m_clock(clock)
    , m_lastRefresh(clock)
{
    // Registered before any queued connection below carries these types to the monitor's thread.
    qRegisterMetaType<XwError>("XwError");
    qRegisterMetaType<QSharedPointer<XwMeas::Device>>("QSharedPointer<XwMeas::Device>");
    qRegisterMetaType<QList<QSharedPointer<HLDeviceState>>>("QList<QSharedPointer<HLDeviceState> >");
    qRegisterMetaType<HLDevicesMonitor::OpenMode>("HLDevicesMonitor::OpenMode");
    qRegisterMetaType<QList<const XwMeas::DeviceRef *>>("QList<const XwMeas::DeviceRef *>");
    qRegisterMetaType<QSharedPointer<HLDevicesOpenContext>>("QSharedPointer<HLDevicesOpenContext>");
    qRegisterMetaType<std::shared_ptr<HLDeviceTracker>>("std::shared_ptr<HLDeviceTracker>");
    qRegisterMetaType<QList<QSharedPointer<XwMeas::Device>>>("QList<QSharedPointer<XwMeas::Device> >");

    // Queued, so a caller in any thread only posts; the slot then runs in the monitor's thread
    // once moveToThread below has taken effect.
    connect(this, &HLDevicesMonitor::startRequested, this, &HLDevicesMonitor::onStart, Qt::QueuedConnection);
    connect(this, &HLDevicesMonitor::stopRequested, this, &HLDevicesMonitor::onStop, Qt::QueuedConnection);
    connect(this, &HLDevicesMonitor::startDeviceTrackRequested, this, &HLDevicesMonitor::startDeviceTrack,
            Qt::QueuedConnection);
    connect(this, &HLDevicesMonitor::devStateListRequested, this, &HLDevicesMonitor::getDevStateList,
            Qt::QueuedConnection);
    connect(this, &HLDevicesMonitor::openDevsRequested, this, &HLDevicesMonitor::openDevs, Qt::QueuedConnection);
    connect(this, &HLDevicesMonitor::closeUnusedRequested, this, &HLDevicesMonitor::closeUnused,
            Qt::QueuedConnection);
    connect(this, &HLDevicesMonitor::closeDevicesIfUnusedRequested, this, &HLDevicesMonitor::closeDevicesIfUnused,
            Qt::QueuedConnection);
    connect(this, &HLDevicesMonitor::openStarted, this, &HLDevicesMonitor::onOpenStarted, Qt::QueuedConnection);
    connect(this, &HLDevicesMonitor::openFinished, this, &HLDevicesMonitor::onOpenFinished, Qt::QueuedConnection);
    // Runs in the monitor's thread as it ends, the one place a timer left
    // running by a forced quit can still be killed.
    connect(
        &m_thread, &QThread::finished, this,
        [this] {
            if (m_timerId >= 0)
                killTimer(std::exchange(m_timerId, -1));
            // Joined by the destructor, through QThread::wait.
            hlTsanHandOver(this);
        },
        Qt::DirectConnection);

    // Caps how many devices are opened at once; further open tasks wait in the pool's queue.
    m_openPool.setMaxThreadCount(MaxOpenThreads);
    m_thread.setObjectName(QStringLiteral("HLDevicesMonitor"));
    // Moved before the thread starts, so every posted event is handled there; m_thread itself
    // stays in the creating thread, which joins it in the destructor.
    moveToThread(&m_thread);
    m_thread.start(QThread::InheritPriority);
}

HLDevicesMonitor::~HLDevicesMonitor()
{
    // The thread is joined first and the pool after it, so by the loop below every open task has
    // run its callbacks and no onOpenFinished can still run.
    stop();
    m_thread.quit();
    m_thread.wait();
    hlTsanTakeOver(this);
    m_openPool.waitForDone();
    // Opens that ended after the thread did were never collected.
    for (const OpenInFlight &open : std::as_const(m_opening)) {
        // Handed over by its finish handler, joined by waitForDone.
        hlTsanTakeOver(open.task);
        // A device opened for nobody who still holds it is closed before its task is deleted.
        if (!isHeld(open.task->device().data()))
            open.task->device()->close();
        delete open.task;
    }
    // The stats belong to the monitor: refresh hands them over between passes and deletes those of
    // vanished devices.
    qDeleteAll(m_stats);
}

void HLDevicesMonitor::start()
{
    m_running = true;
    Q_EMIT startRequested();
}

bool HLDevicesMonitor::stop()
{
    // Waiting on m_thread from inside it would never return.
    Q_ASSERT(QThread::currentThread() != &m_thread);
    m_running = false;
    // A thread that never ran or has already ended needs no stop.
    if (!m_thread.isRunning())
        return true;
    Q_EMIT stopRequested();
    // The trackers still registered get most of the time to ask to stop;
    // the rest is for the thread to end once told to quit without them.
    constexpr int QuitMarginMs = 500;
    // The first wait gets StopTimeoutMs minus 500 ms for the trackers to stop, and the forced quit
    // at most 500 ms more, so stop() blocks at most StopTimeoutMs in all.
    if (m_thread.wait(QDeadlineTimer(StopTimeoutMs - QuitMarginMs)))
        return true;
    qCDebug(lcDevicesMonitor) << "Device monitor quit with trackers left";
    // quit ends the event loop even with trackers left; the finished handler set up in the
    // constructor then kills the timer.
    m_thread.quit();
    return m_thread.wait(QDeadlineTimer(QuitMarginMs));
}

QList<QSharedPointer<XwMeas::Device>> HLDevicesMonitor::knownDevices() const
{
    QMutexLocker locker(&m_mutex);
    return m_known;
}

void HLDevicesMonitor::onStart()
{
    // A second start, or a start after a stop, does nothing: a second timer would double the
    // passes.
    if (m_stopping || m_timerId >= 0)
        return;
    // One pass at once, so devices are known and offered before the first tick.
    refresh({});
    m_timerId = startTimer(TickMs, Qt::CoarseTimer);
}

void HLDevicesMonitor::timerEvent(QTimerEvent *event)
{
    // Timers other than the refresh one go to QObject's handler.
    if (event->timerId() != m_timerId)
        return QObject::timerEvent(event);
    // Ticks are cheap; a full resolve runs only when the condition holds, otherwise the tick does
    // nothing.
    if (m_trackListChanged || !m_lastRefresh.isValid() || m_lastRefresh.hasExpired(RefreshIntervalMs))
        refresh({});
}

void HLDevicesMonitor::refresh(const QList<const XwMeas::DeviceRef *> &additionalRefs)
{
    // The trackers' own refs join the caller's, so the resolvers also look for every device a
    // tracker holds or waits for.
    QList<const XwMeas::DeviceRef *> refs = additionalRefs;
    for (const HLDeviceTracker *tracker : std::as_const(m_connected))
        refs.append(&tracker->ref());
    for (const HLDeviceTracker *tracker : std::as_const(m_waiting))
        refs.append(&tracker->ref());

    QList<QSharedPointer<XwMeas::Device>> devices;
    for (XwMeas::DevicesResolver *resolver : m_resolvers)
        devices += resolver->resolve(refs);

    // Working copies: a matched entry is cleared in both, so a device returned twice gets fresh
    // stats the second time and qDeleteAll below deletes only the stats of devices no resolver
    // returned.
    QList<QSharedPointer<XwMeas::Device>> oldKnown = m_known;
    QList<DeviceStats *> oldStats = m_stats;
    QList<DeviceStats *> newStats;
    QList<QSharedPointer<XwMeas::Device>> newUsed;
    QList<QSharedPointer<XwMeas::Device>> alreadyOpen;
    for (const QSharedPointer<XwMeas::Device> &device : std::as_const(devices)) {
        const qsizetype at = oldKnown.indexOf(device);
        const bool isNew = at < 0;
        DeviceStats *stats = nullptr;
        if (isNew) {
            stats = new DeviceStats(device, m_clock);
            qCDebug(lcDevicesMonitor) << "new device" << displayName(device.data());
        } else {
            stats = std::exchange(oldStats[at], nullptr);
            oldKnown[at].reset();
        }
        newStats.append(stats);

        // A held device stays held and is not re-offered; taking it off m_used here leaves on that
        // list only held devices the resolvers no longer return.
        if (m_used.removeOne(device)) {
            newUsed.append(device);
            continue;
        }

        // Example: a new device is offered at once; a known one with a recorded error only once
        // RetryDelayMs have passed since that error; a known healthy one only when the tracker
        // list changed.
        bool offer = isNew;
        if (!isNew) {
            if (stats->hasError) {
                if (stats->errorTimer.hasExpired(RetryDelayMs)) {
                    stats->hasError = false;
                    qCDebug(lcDevicesMonitor) << "restart device" << displayName(device.data());
                    offer = true;
                }
            } else {
                offer = m_trackListChanged;
            }
        }
        // possiblyToo is true: a tracker matching only once the device is open still makes the
        // device worth opening.
        if (!offer || !firstWaiting(device.data(), true))
            continue;
        // A device closed or already being opened goes through an open task, which requestOpen
        // merges with one in flight; an open one is offered after the lists are updated.
        if (isOpening(device.data()) || !device->isOpened())
            requestOpen(device, true);
        else
            alreadyOpen.append(device);
    }

    // What is still on the used list has vanished from the resolvers.
    for (const QSharedPointer<XwMeas::Device> &device : std::as_const(m_used)) {
        // Its holder hears of the loss, and the device moves to m_lost, where isHeld still counts
        // it until that tracker releases it.
        if (HLDeviceTracker *tracker = holderOf(device.data()))
            Q_EMIT tracker->deviceDisconnected(device);
        m_lost.append(device);
    }
    m_used = newUsed;

    m_trackListChanged = false;
    m_lastRefresh.start();
    {
        // m_known and m_stats are parallel lists (index i of one belongs to index i of the other)
        // and are written under the mutex because knownDevices() reads m_known from other threads.
        QMutexLocker locker(&m_mutex);
        qDeleteAll(oldStats);
        m_known = devices;
        m_stats = newStats;
    }

    // Offered last, against the updated lists; false leaves open a device that was already open
    // before this pass when no tracker wants it.
    for (const QSharedPointer<XwMeas::Device> &device : std::as_const(alreadyOpen))
        offerOpened(device, false);
}

BgDeviceOpenTask *HLDevicesMonitor::requestOpen(const QSharedPointer<XwMeas::Device> &device, bool forTrackers)
{
    // One open task per device: a second request joins it, and forTrackers only grows, so an open
    // asked for by both a request and the trackers still serves the trackers.
    for (OpenInFlight &open : m_opening) {
        if (open.task->device() == device) {
            open.forTrackers = open.forTrackers || forTrackers;
            return open.task;
        }
    }
    // Both run in the pool thread; the task goes back to the monitor's
    // thread with the signal.
    auto *task = new BgDeviceOpenTask(
        device,
        [this](BgDeviceOpenTask *done) {
            hlTsanHandOver(done);
            Q_EMIT openFinished(done, QPrivateSignal());
        },
        [this](BgDeviceOpenTask *started) {
            hlTsanHandOver(started);
            Q_EMIT openStarted(started, QPrivateSignal());
        });
    // Listed before the pool can run it, so its start and finish always find it in m_opening.
    m_opening.append({task, forTrackers});
    // Handed to the pool thread here; the callbacks hand it back with their signals.
    hlTsanHandOver(task);
    m_openPool.start(task);
    return task;
}

bool HLDevicesMonitor::isOpening(const XwMeas::Device *device) const
{
    for (const OpenInFlight &open : m_opening) {
        if (open.task->device().data() == device)
            return true;
    }
    return false;
}

// A client's open time-out counts from here, not from a wait for a free
// pool thread. The task is still listed: its finish is queued behind this.
void HLDevicesMonitor::onOpenStarted(BgDeviceOpenTask *task)
{
    hlTsanTakeOver(task);
    // Tells the first possible waiter that its open time-out should start now.
    if (HLDeviceTracker *tracker = firstWaiting(task->device().data(), true))
        Q_EMIT tracker->deviceOpenStarted();
}

void HLDevicesMonitor::onOpenFinished(BgDeviceOpenTask *task)
{
    hlTsanTakeOver(task);
    bool forTrackers = false;
    bool found = false;
    for (qsizetype i = 0; i < m_opening.size(); ++i) {
        if (m_opening[i].task == task) {
            forTrackers = m_opening[i].forTrackers;
            m_opening.removeAt(i);
            found = true;
            break;
        }
    }
    // A task no longer listed is left alone; a listed one is owned from here and deleted when the
    // handler returns.
    if (!found)
        return;
    const std::unique_ptr<BgDeviceOpenTask> owned(task);
    const QSharedPointer<XwMeas::Device> device = task->device();
    const XwError error = task->error();

    bool wantedByRequest = false;
    for (StateListRequest &request : m_stateRequests)
        wantedByRequest = fillSlot(request.opens, task) || wantedByRequest;
    for (OpenDevsRequest &request : m_openRequests)
        wantedByRequest = fillSlot(request.opens, task) || wantedByRequest;

    // Trackers get the device only when it was opened for them, the monitor is not stopping and
    // the device is still known; a request that also wanted it keeps it open even when no tracker
    // takes it.
    if (forTrackers && !m_stopping && statsOf(device.data())) {
        if (error.isSuccess() && device->isOpened())
            offerOpened(device, !wantedByRequest);
        else
            recordOpenError(device, error);
    } else if (!wantedByRequest && error.isSuccess()) {
        // Opened for trackers that are gone, or for nobody still here.
        closeUnlessHeld(device);
    }

    // Every request with no outstanding slot is answered now; the index advances only when nothing
    // was taken out.
    for (qsizetype i = 0; i < m_stateRequests.size();) {
        if (allDone(m_stateRequests[i].opens)) {
            StateListRequest request = m_stateRequests.takeAt(i);
            answerStateList(request);
        } else {
            ++i;
        }
    }
    for (qsizetype i = 0; i < m_openRequests.size();) {
        if (allDone(m_openRequests[i].opens)) {
            OpenDevsRequest request = m_openRequests.takeAt(i);
            answerOpenDevs(request);
        } else {
            ++i;
        }
    }
}

// Clearing the task pointer marks the slot done for allDone; the error is copied because the task
// is deleted when onOpenFinished returns.
bool HLDevicesMonitor::fillSlot(QList<OpenSlot> &opens, const BgDeviceOpenTask *task)
{
    bool filled = false;
    for (OpenSlot &slot : opens) {
        if (slot.task == task) {
            slot.error = task->error();
            slot.task = nullptr;
            filled = true;
        }
    }
    return filled;
}

// An empty list counts as done, so a request that needed no open is answered at once.
bool HLDevicesMonitor::allDone(const QList<OpenSlot> &opens)
{
    for (const OpenSlot &slot : opens) {
        if (slot.task)
            return false;
    }
    return true;
}

// An opened device goes to the first waiting tracker that is sure it is its
// device; without one it is closed again when the monitor opened it for
// trackers alone.
void HLDevicesMonitor::offerOpened(const QSharedPointer<XwMeas::Device> &device, bool closeIfUnwanted)
{
    // possiblyToo is false: only a tracker sure of the device receives it.
    if (HLDeviceTracker *tracker = firstWaiting(device.data(), false))
        giveDevice(tracker, device);
    else if (closeIfUnwanted)
        device->close();
}

void HLDevicesMonitor::recordOpenError(const QSharedPointer<XwMeas::Device> &device, const XwError &err)
{
    // The recorded error holds back the next offer until RetryDelayMs have passed; the first
    // tracker sure of the device hears of it.
    if (DeviceStats *stats = statsOf(device.data()))
        stats->recordError(err);
    if (HLDeviceTracker *tracker = firstWaiting(device.data(), false))
        Q_EMIT tracker->deviceOpenErrorOccured(device, err);
}

void HLDevicesMonitor::startDeviceTrack(const std::shared_ptr<HLDeviceTracker> &tracker)
{
    hlTsanTakeOver(tracker.get());
    // A null or already registered tracker is ignored.
    if (!tracker || m_trackers.contains(tracker))
        return;
    HLDeviceTracker *t = tracker.get();
    // The result is dropped, so the tracker starts without a device.
    t->takeDevice();
    if (m_stopping) {
        // Too late to be served; nothing to stop later either.
        Q_EMIT t->devicesMonitorStopped();
        return;
    }
    // The shared pointer keeps the tracker alive while it is registered; the raw pointers in
    // m_waiting and m_connected are removed together with it in stopDeviceTrack.
    m_trackers.append(std::move(tracker));
    // Queued even when the client shares the monitor's thread, so that no
    // client re-enters the monitor in the middle of a pass.
    connect(t, &HLDeviceTracker::deviceErrorOccured, this, &HLDevicesMonitor::onDeviceError, Qt::QueuedConnection);
    connect(t, &HLDeviceTracker::deviceStopTrackRequest, this, &HLDevicesMonitor::stopDeviceTrack,
            Qt::QueuedConnection);
    m_waiting.append(t);
    // Makes the next tick run a pass, so already known devices are offered to the new tracker.
    m_trackListChanged = true;
}

void HLDevicesMonitor::stopDeviceTrack()
{
    // The sender identifies the tracker; one no longer registered is ignored, and the local
    // pointer keeps it alive until it has been told it stopped.
    const std::shared_ptr<HLDeviceTracker> tracker = trackerOf(sender());
    if (!tracker)
        return;
    HLDeviceTracker *t = tracker.get();
    disconnect(t, &HLDeviceTracker::deviceErrorOccured, this, &HLDevicesMonitor::onDeviceError);
    disconnect(t, &HLDeviceTracker::deviceStopTrackRequest, this, &HLDevicesMonitor::stopDeviceTrack);
    // A device set free may be what another waiting tracker wants.
    if (t->device())
        m_trackListChanged = true;
    // Closes the tracker's device and forgets it as used or lost.
    releaseDevice(t);
    m_connected.removeAll(t);
    m_waiting.removeAll(t);
    Q_EMIT t->deviceTrackStopped();
    m_trackers.removeAll(tracker);
    // During a stop this may be the last tracker, letting the thread quit.
    quitIfDone();
}

void HLDevicesMonitor::onDeviceError(XwError err)
{
    const std::shared_ptr<HLDeviceTracker> tracker = trackerOf(sender());
    if (!tracker)
        return;
    HLDeviceTracker *t = tracker.get();
    const QSharedPointer<XwMeas::Device> device = t->device();
    // The device is closed and freed; the error then holds back its next offer through its stats.
    releaseDevice(t);
    if (device) {
        qCDebug(lcDevicesMonitor) << "device error" << displayName(device.data());
        if (DeviceStats *stats = statsOf(device.data()))
            stats->recordError(err);
    }
    // Only a connected tracker goes back to waiting; a waiting one stays where it was.
    if (m_connected.removeAll(t) > 0)
        m_waiting.append(t);
}

void HLDevicesMonitor::getDevStateList(HLDevicesMonitor::OpenMode openMode,
                                       QList<const XwMeas::DeviceRef *> additionalRefs)
{
    // During a stop no pass runs and nothing is opened: every known device is reported as it is.
    if (!m_stopping)
        refresh(additionalRefs);
    StateListRequest request;
    for (qsizetype i = 0; i < m_known.size(); ++i) {
        const QSharedPointer<XwMeas::Device> &device = m_known[i];
        // m_stats[i] belongs to m_known[i].
        const DeviceStats *stats = m_stats[i];
        // A device being opened is not asked whether it is open: that would
        // wait on its connection for as long as the open takes.
        const auto wanted = [&] {
            if (openMode == OpenClosed)
                return isOpening(device.data()) || !device->isOpened();
            if (openMode == OpenUnidentified)
                return !device->hasValidInfo();
            return false;
        };
        // Held devices are not reopened, and a device with an error is reported with its last
        // error rather than retried.
        if (m_stopping || isHeld(device.data()) || stats->hasError || !wanted()) {
            request.states.append(HLDeviceState::fromDevice(device, stats->hasError ? stats->lastError : XwError()));
        } else {
            OpenSlot slot;
            slot.device = device;
            // forTrackers false: the open serves this request; trackers still benefit when refresh
            // asked for the same task.
            slot.task = requestOpen(device, false);
            request.opens.append(slot);
        }
    }
    if (allDone(request.opens))
        answerStateList(request);
    else
        m_stateRequests.append(request);
}

void HLDevicesMonitor::answerStateList(StateListRequest &request)
{
    // Still in flight only when the monitor stops first: those are left out.
    for (const OpenSlot &slot : std::as_const(request.opens)) {
        if (!slot.task)
            request.states.append(HLDeviceState::fromDevice(slot.device, slot.error));
    }
    Q_EMIT devStateListUpdate(request.states);
}

void HLDevicesMonitor::openDevs(QSharedPointer<HLDevicesOpenContext> context, bool closeOthers)
{
    if (!context)
        return;
    const QList<const XwMeas::DeviceRef *> refs = context->refs();
    OpenDevsRequest request;
    request.context = context;
    request.closeOthers = closeOthers;
    // One result per ref, filled by index; answerOpenDevs gives each one still empty a state of
    // its own.
    request.results.resize(refs.size());
    // Stopping: no opens, so every ref is answered as not found.
    if (m_stopping) {
        answerOpenDevs(request);
        return;
    }
    refresh(refs);
    for (const QSharedPointer<XwMeas::Device> &device : std::as_const(m_known)) {
        bool opening = false;
        // Refs are tried in order: a sure match to an open device fills that ref's result, first
        // device wins; a device not yet open gets at most one open slot however many refs it
        // matches; the first sure match ends the search. Example: refs A (only when opened) and B
        // (sure) on a closed device give one slot from A, and B then stops the loop.
        for (qsizetype r = 0; r < refs.size(); ++r) {
            const int match = refs[r]->matchDevice(device.data());
            if (match == XwMeas::DeviceRef::NoMatch)
                continue;
            const bool open = !isOpening(device.data()) && device->isOpened();
            if (match == XwMeas::DeviceRef::Matches && open) {
                if (!request.results[r])
                    request.results[r] = HLDeviceState::fromDevice(device, XwError());
            } else if (!open && !opening) {
                OpenSlot slot;
                slot.device = device;
                slot.task = requestOpen(device, false);
                request.opens.append(slot);
                opening = true;
            }
            if (match == XwMeas::DeviceRef::Matches)
                break;
        }
    }
    if (allDone(request.opens))
        answerOpenDevs(request);
    else
        m_openRequests.append(request);
}

void HLDevicesMonitor::answerOpenDevs(OpenDevsRequest &request)
{
    const QList<const XwMeas::DeviceRef *> refs = request.context->refs();
    // Each empty result takes the first finished slot whose device surely matches its ref and that
    // no earlier ref has taken, so two refs do not get the same device.
    for (qsizetype r = 0; r < refs.size(); ++r) {
        if (request.results[r])
            continue;
        for (OpenSlot &slot : request.opens) {
            if (!slot.task && !slot.taken && refs[r]->matchDevice(slot.device.data()) == XwMeas::DeviceRef::Matches) {
                request.results[r] = HLDeviceState::fromDevice(slot.device, slot.error);
                slot.taken = true;
                break;
            }
        }
        if (!request.results[r])
            request.results[r] = HLDeviceState::fromRef(*refs[r], HLErrors::error(HLErrors::DeviceNotFoundAny));
    }
    // Closes every open unheld device that no ref surely matches.
    if (request.closeOthers && !m_stopping)
        closeUnusedDevices(refs);
    if (!request.context->setStates(request.results)) {
        // The job gave up waiting: take back what was opened for it.
        for (const QSharedPointer<HLDeviceState> &state : std::as_const(request.results)) {
            if (state->device())
                closeUnlessHeld(state->device());
        }
    }
}

void HLDevicesMonitor::closeUnused(QList<const XwMeas::DeviceRef *> exceptionList)
{
    closeUnusedDevices(exceptionList);
    // Emitted after the closes, so the asker knows they are done.
    Q_EMIT closeUnusedFinish();
}

void HLDevicesMonitor::closeUnusedDevices(const QList<const XwMeas::DeviceRef *> &exceptionList)
{
    for (const QSharedPointer<XwMeas::Device> &device : std::as_const(m_known)) {
        // Held, opening and closed devices are skipped; an open one is kept only when some
        // exception ref surely matches it, so an empty list closes every open unheld device.
        if (isHeld(device.data()) || isOpening(device.data()) || !device->isOpened())
            continue;
        bool excepted = false;
        for (const XwMeas::DeviceRef *ref : exceptionList)
            excepted = excepted || ref->matchDevice(device.data()) == XwMeas::DeviceRef::Matches;
        if (!excepted)
            device->close();
    }
}

void HLDevicesMonitor::closeDevicesIfUnused(QList<QSharedPointer<XwMeas::Device>> devices)
{
    for (const QSharedPointer<XwMeas::Device> &device : std::as_const(devices)) {
        if (device)
            closeUnlessHeld(device);
    }
}

void HLDevicesMonitor::closeUnlessHeld(const QSharedPointer<XwMeas::Device> &device)
{
    // An open in flight belongs to whoever asked for it.
    if (!isHeld(device.data()) && !isOpening(device.data()))
        device->close();
}

void HLDevicesMonitor::onStop()
{
    if (m_stopping)
        return;
    // The timer goes first, so no pass runs while the monitor shuts down.
    if (m_timerId >= 0)
        killTimer(std::exchange(m_timerId, -1));
    closeUnusedDevices({});
    // From here refresh, opens for requests and new trackers are refused.
    m_stopping = true;
    // Nobody waits past the stop: what is still opening is answered as not
    // found or left out.
    QList<StateListRequest> stateRequests = std::exchange(m_stateRequests, {});
    for (StateListRequest &request : stateRequests)
        answerStateList(request);
    QList<OpenDevsRequest> openRequests = std::exchange(m_openRequests, {});
    for (OpenDevsRequest &request : openRequests)
        answerOpenDevs(request);
    // Each tracker is told; the thread quits once the last has asked to stop, or stop() forces the
    // quit after its timeout.
    const QList<HLDeviceTracker *> trackers = m_waiting + m_connected;
    for (HLDeviceTracker *tracker : trackers)
        Q_EMIT tracker->devicesMonitorStopped();
    quitIfDone();
}

void HLDevicesMonitor::quitIfDone()
{
    if (m_stopping && m_waiting.isEmpty() && m_connected.isEmpty()) {
        qCDebug(lcDevicesMonitor) << "Device monitor quit";
        m_thread.quit();
    }
}

HLDeviceTracker *HLDevicesMonitor::firstWaiting(const XwMeas::Device *device, bool possiblyToo) const
{
    // The first in waiting order wins, so trackers are served in the order they registered or went
    // back to waiting.
    for (HLDeviceTracker *tracker : m_waiting) {
        const int match = tracker->ref().matchDevice(device);
        if (match == XwMeas::DeviceRef::Matches || (possiblyToo && match == XwMeas::DeviceRef::OnlyWhenOpened))
            return tracker;
    }
    return nullptr;
}

HLDeviceTracker *HLDevicesMonitor::holderOf(const XwMeas::Device *device) const
{
    // Only connected trackers are searched, by device address.
    for (HLDeviceTracker *tracker : m_connected) {
        if (tracker->device().data() == device)
            return tracker;
    }
    return nullptr;
}

std::shared_ptr<HLDeviceTracker> HLDevicesMonitor::trackerOf(QObject *sender) const
{
    // Maps a sender to its owning pointer, or null once the tracker has been removed.
    for (const std::shared_ptr<HLDeviceTracker> &tracker : m_trackers) {
        if (tracker.get() == sender)
            return tracker;
    }
    return {};
}

void HLDevicesMonitor::giveDevice(HLDeviceTracker *tracker, const QSharedPointer<XwMeas::Device> &device)
{
    // m_used holds each device once; the tracker moves from waiting to connected before it is
    // given its device.
    if (!m_used.contains(device))
        m_used.append(device);
    m_waiting.removeAll(tracker);
    m_connected.append(tracker);
    tracker->setDevice(device);
}

void HLDevicesMonitor::releaseDevice(HLDeviceTracker *tracker)
{
    const QSharedPointer<XwMeas::Device> device = tracker->takeDevice();
    if (!device)
        return;
    // Closed and struck off both lists, so a later pass may offer the device again.
    device->close();
    m_used.removeAll(device);
    m_lost.removeAll(device);
}

bool HLDevicesMonitor::isHeld(const XwMeas::Device *device) const
{
    for (const QSharedPointer<XwMeas::Device> &held : m_used) {
        if (held.data() == device)
            return true;
    }
    // Lost devices count as held until their tracker releases them, so no close reaches a device a
    // tracker may still be using.
    for (const QSharedPointer<XwMeas::Device> &held : m_lost) {
        if (held.data() == device)
            return true;
    }
    return false;
}

DeviceStats *HLDevicesMonitor::statsOf(const XwMeas::Device *device) const
{
    // Null for a device no longer known, which keeps onOpenFinished from serving trackers with a
    // device that vanished during its open.
    for (DeviceStats *stats : m_stats) {
        if (stats->device.data() == device)
            return stats;
    }
    return nullptr;
}
