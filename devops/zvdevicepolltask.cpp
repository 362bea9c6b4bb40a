/*
 * Keeps one module tracked. doStart copies the entry's reference, and deviceTrackEnable has the
 * monitor track it through an HLDeviceTracker, whose signals report connect, disconnect and open
 * errors. Two basic timers, dispatched in timerEvent, drive the 250 ms status poll and the open
 * time-out. Every failure path closes the module through releaseDevice and then publishes a state;
 * publish skips repeats. Reset and boot requests from other tasks run in this thread and end
 * tracking, because the module restarts.
 */
#include "devops/zvdevicepolltask.h"

#include <QTimerEvent>

#include "devops/hldevicesmonitor.h"
#include "devops/hldevicetracker.h"
#include "devops/zvcommissioningnote.h"
#include "devops/zvdevicereqstate.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlerrors.h"
#include "modlink/zverrors.h"
#include "modlink/zvmodule.h"
#include "modlink/zvmodulestatus.h"
#include "xwmeas/stderrors.h"

// Only a reference copy and the instance text are kept from the entry. The metatypes are
// registered so these shared pointers can travel through queued calls between threads.
ZvDevicePollTask::ZvDevicePollTask(HLConfigDevice *configDevice, HLDevicesMonitor *monitor,
                                   const XwMeas::Clock *clock)
    : m_monitor(monitor ? monitor : HLDevicesMonitor::instance())
    , m_clock(clock)
    , m_entryRef(configDevice->reference()->clone())
    , m_instanceText(configDevice->instanceText())
    , m_liveBitTimer(clock)
    , m_lastReadTimer(clock)
{
    qRegisterMetaType<QSharedPointer<HLConfigDeviceStateRef>>("QSharedPointer<HLConfigDeviceStateRef>");
    qRegisterMetaType<QSharedPointer<ZvDeviceReqState>>("QSharedPointer<ZvDeviceReqState>");
    // The entry is the receiver's context: the connection is queued into
    // the GUI thread and dropped by Qt when the entry goes.
    connect(this, &ZvDevicePollTask::devStateUpdated, configDevice, &HLConfigDevice::setDevStateRef);
}

ZvDevicePollTask::~ZvDevicePollTask() = default;

// Each start takes a fresh copy of the entry's reference, so tracking can begin again after a
// stop.
bool ZvDevicePollTask::doStart()
{
    m_ref.reset(m_entryRef->clone());
    deviceTrackEnable();
    return true;
}

void ZvDevicePollTask::doStop()
{
    m_pollTimer.stop();
    m_openTimer.stop();
    deviceTrackDisable();
}

// When tracking already, the state is republished with force, so a waiter gets a state event even
// when nothing changed. No tracker is made without a reference or once the task is canceled. The
// open timer starts before the request, so a module that never appears ends in Error after
// m_openTimeoutMs (5000 ms by default).
void ZvDevicePollTask::deviceTrackEnable()
{
    if (m_tracker) {
        publish(m_conState, m_lastError, true);
        return;
    }
    if (!m_ref || isCanceled())
        return;
    m_tracker = std::make_shared<HLDeviceTracker>(*m_ref);
    connect(m_tracker.get(), &HLDeviceTracker::deviceConnected, this, &ZvDevicePollTask::onDeviceConnected);
    connect(m_tracker.get(), &HLDeviceTracker::deviceDisconnected, this, &ZvDevicePollTask::onDeviceDisconnected);
    connect(m_tracker.get(), &HLDeviceTracker::deviceOpenErrorOccured, this, &ZvDevicePollTask::onDeviceOpenError);
    // The open time-out runs from the moment the open begins.
    connect(m_tracker.get(), &HLDeviceTracker::deviceOpenStarted, this, [this] {
        // Restarted only while still waiting, so a late open start extends the wait instead of
        // arming a time-out after the module has connected.
        if (m_openTimer.isActive())
            m_openTimer.start(m_openTimeoutMs, Qt::CoarseTimer, this);
    });
    publish(HLConfigDeviceStateRef::Connecting, XwError());
    m_openTimer.start(m_openTimeoutMs, Qt::CoarseTimer, this);
    Q_EMIT m_monitor->startDeviceTrackRequested(m_tracker);
}

// The module is dropped and the tracker's signals are disconnected before the stop request, so
// neither a poll nor a late tracker signal reaches a module the monitor is closing.
void ZvDevicePollTask::deviceTrackDisable()
{
    if (!m_tracker)
        return;
    m_pollTimer.stop();
    m_openTimer.stop();
    m_module = nullptr;
    m_device.reset();
    disconnect(m_tracker.get(), nullptr, this, nullptr);
    // The monitor closes the device it gave us and drops its share.
    Q_EMIT m_tracker->deviceStopTrackRequest();
    m_tracker.reset();
    publish(HLConfigDeviceStateRef::NoConnection, XwError());
}

// A device that is not a ZvModule is kept in m_device with no module and no new state, and the
// open timer keeps running. An immediate live-bit read catches a module whose status fails before
// the first poll.
void ZvDevicePollTask::onDeviceConnected(QSharedPointer<XwMeas::Device> device)
{
    if (!m_tracker || !device)
        return;
    m_device = device;
    m_module = qobject_cast<XwMeas::ZvModule *>(device.data());
    if (!m_module)
        return;
    m_openTimer.stop();
    publish(HLConfigDeviceStateRef::Connected, XwError());
    m_liveBitTimer.start();
    m_lastReadTimer.invalidate();
    XwError err;
    checkLiveBit(err);
    if (err.isSuccess()) {
        m_pollTimer.start(PollIntervalMs, Qt::CoarseTimer, this);
    } else {
        releaseDevice(err);
        publish(HLConfigDeviceStateRef::Error, err);
    }
}

// Ignores disconnects of any device other than the current one.
void ZvDevicePollTask::onDeviceDisconnected(QSharedPointer<XwMeas::Device> device)
{
    if (!m_tracker || device != m_device)
        return;
    m_pollTimer.stop();
    releaseDevice(XwMeas::StdErrors::deviceDisconnected());
    publish(HLConfigDeviceStateRef::NoConnection, XwError());
}

void ZvDevicePollTask::onDeviceOpenError(QSharedPointer<XwMeas::Device> device, XwError err)
{
    Q_UNUSED(device)
    if (!m_tracker)
        return;
    m_openTimer.stop();
    releaseDevice(err);
    publish(HLConfigDeviceStateRef::Error, err);
}

// Timers are told apart by id; any other timer goes to the base class.
void ZvDevicePollTask::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_pollTimer.timerId())
        pollTick();
    else if (event->timerId() == m_openTimer.timerId())
        openTimeout();
    else
        HLBgTask::timerEvent(event);
}

void ZvDevicePollTask::pollTick()
{
    XwError err;
    checkLiveBit(err);
    if (err.isSuccess())
        return;
    m_pollTimer.stop();
    releaseDevice(err);
    publish(HLConfigDeviceStateRef::Error, err);
}

void ZvDevicePollTask::openTimeout()
{
    m_openTimer.stop();
    // The tracker stays registered: a module that shows up later still connects.
    const XwError err = HLErrors::error(HLErrors::DeviceNotFoundAny);
    // releaseDevice returns early when no module is held, so in that case nothing is closed and
    // only the state is published.
    releaseDevice(err);
    publish(HLConfigDeviceStateRef::Error, err);
}

// A failed read or an empty status leaves err as the read set it. With an unchanging bit and 250
// ms polls, the error appears once the bit has stood for more than 1500 ms, around the seventh
// poll. A bit change, or a gap of more than 1500 ms between reads, restarts that age.
void ZvDevicePollTask::checkLiveBit(XwError &err)
{
    if (!m_module)
        return;
    const std::unique_ptr<ZvModuleStatus> status = m_module->readStatus(err);
    if (err.isError() || !status)
        return;
    const int bit = status->liveBit ? 1 : 0;
    const bool gap = m_lastReadTimer.hasExpired(LiveBitTimeoutMs);
    m_lastReadTimer.start();
    if (bit != m_lastLiveBit || gap) {
        m_lastLiveBit = bit;
        m_liveBitTimer.start();
    } else if (m_liveBitTimer.hasExpired(LiveBitTimeoutMs)) {
        err.add(XwMeas::ZvErrors::protocolError(XwMeas::ZvErrors::LivebitNotDetected));
    }
}

// Without a live module nothing happens, so the tracker hears of an error at most once per
// connection.
void ZvDevicePollTask::releaseDevice(const XwError &err)
{
    if (!m_module)
        return;
    m_module->close();
    m_module = nullptr;
    m_device.reset();
    if (m_tracker)
        Q_EMIT m_tracker->deviceErrorOccured(err);
}

// Repeats are compared by state and by error code and type, not by text. The reference sent is the
// device's own when one is held, else a copy of the entry's, else null.
void ZvDevicePollTask::publish(int state, const XwError &err, bool force)
{
    if (!force && state == m_conState && err.code() == m_lastError.code() && err.type() == m_lastError.type())
        return;
    m_conState = state;
    m_lastError = err;
    XwMeas::DeviceRef *ref = m_device ? m_device->createRef() : (m_ref ? m_ref->clone() : nullptr);
    Q_EMIT devStateUpdated(QSharedPointer<HLConfigDeviceStateRef>::create(ref, err, state, m_device));
}

void ZvDevicePollTask::resetRequest(QSharedPointer<ZvDeviceReqState> reqState)
{
    runCommand(reqState, false);
}

void ZvDevicePollTask::bootRequest(QSharedPointer<ZvDeviceReqState> reqState)
{
    runCommand(reqState, true);
}

// The command is logged to the commissioning log whatever its outcome. The request state is
// finished only after tracking stops, so No Connection is already published when the asker sees
// the result.
void ZvDevicePollTask::runCommand(const QSharedPointer<ZvDeviceReqState> &reqState, bool boot)
{
    if (!reqState)
        return;
    // Stopping, or no live module: nothing is sent, and saying so beats
    // reporting a command that never reached a module as done.
    if (isCanceled() || !m_module) {
        reqState->finish(XwMeas::ZvErrors::protocolError(XwMeas::ZvErrors::NotOpened));
        return;
    }
    ZvCommissioningRecord note = ZvCommissioningNote::forModule(
        boot ? ZvCommissioningRecord::bootMode() : ZvCommissioningRecord::reset(), m_module);
    note.instance = m_instanceText;
    XwError err;
    if (boot)
        m_module->requestBootMode(err);
    else
        m_module->resetModule(err);
    ZvCommissioningNote::finish(note, err);
    // The module restarts: stop tracking, which publishes No Connection.
    deviceTrackDisable();
    reqState->finish(err);
}
