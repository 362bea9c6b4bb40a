/*
 * Runs the device-list refresh for the synchronisation view. startDevlistRefresh marks a refresh
 * as running, shows its progress and asks the monitor to close unused modules with an empty name
 * list. It then restarts discovery and, after a delay, asks the monitor to open the configured
 * references. The monitor's devStateListUpdate answer ends the refresh and is turned into
 * configuration state references. Requests carry raw pointers to cloned references; the clones
 * live in a batch that a signal queued behind the request releases in the monitor's thread.
 */
#include "devops/zvconfiguratordevsync.h"

#include <QCoreApplication>
#include <QTimer>

#include "devops/hlappthread.h"
#include "devops/hldevicesmonitor.h"
#include "devops/hlfinishstate.h"
#include "devops/hlopinfo.h"
#include "devops/hlopprogressindication.h"
#include "devops/hloptypedescription.h"
#include "devops/hltsanhandover.h"
#include "discovery/netautodiscoveryserverlist.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "modlink/deviceref.h"

namespace {

class RefreshDevOp : public HLOpTypeDescription
{
public:
    QString name() const override { return QCoreApplication::translate("RefreshDevOp", "Getting device list"); }
};

} // namespace

// Made on the first call, which must come from the application thread (asserted). Later calls
// return the same object from any caller.
ZvConfiguratorDevsync *ZvConfiguratorDevsync::instance()
{
    static ZvConfiguratorDevsync *devsync = [] {
        Q_ASSERT(HLAppThread::isCurrent());
        return new ZvConfiguratorDevsync;
    }();
    return devsync;
}

// A null monitor falls back to the process-wide one. The release lambda uses the monitor as its
// context object, so it runs in the monitor's thread.
ZvConfiguratorDevsync::ZvConfiguratorDevsync(HLDevicesMonitor *monitor, QObject *parent)
    : QObject(parent)
    , m_monitor(monitor ? monitor : HLDevicesMonitor::instance())
{
    connect(m_monitor, &HLDevicesMonitor::devStateListUpdate, this, &ZvConfiguratorDevsync::setDevStateList);
    // Runs in the monitor's thread; the batch is dropped with the event.
    connect(
        this, &ZvConfiguratorDevsync::refsToRelease, m_monitor,
        [](const std::shared_ptr<const void> &refs) { hlTsanTakeOver(refs.get()); }, Qt::QueuedConnection);
}

ZvConfiguratorDevsync::~ZvConfiguratorDevsync() = default;

// A function-local static: one description object is made on the first call and shared by every
// caller after that.
const HLOpTypeDescription *ZvConfiguratorDevsync::opDescr()
{
    static const RefreshDevOp descr;
    return &descr;
}

// Returns an empty batch, never null, when no devices controller is set, so callers can always
// dereference it. Disabled entries are skipped; each enabled entry adds one cloned reference that
// the batch owns.
std::shared_ptr<ZvConfiguratorDevsync::RefBatch> ZvConfiguratorDevsync::configuredRefs() const
{
    auto refs = std::make_shared<RefBatch>();
    if (!m_devicesCtl)
        return refs;
    for (const HLConfigDevice *device : m_devicesCtl->allDevices()) {
        if (device->isEnabled())
            refs->emplace_back(device->reference()->clone());
    }
    return refs;
}

// The batch is marked as handed over before the signal converts it to shared_ptr<const void>. The
// monitor's thread therefore drops the last share after the lambda, while the emitting side keeps
// none.
void ZvConfiguratorDevsync::releaseAfterRequest(std::shared_ptr<RefBatch> refs)
{
    // Events to one receiver are delivered in order, so this runs after the
    // request; if the monitor's thread is gone, the event and the copies go
    // with its queue.
    hlTsanHandOver(refs.get());
    Q_EMIT refsToRelease(std::move(refs), QPrivateSignal());
}

// The pointers borrow from `refs` and stay valid only while the batch lives. That is why the batch
// is released only behind the request that reads them.
QList<const XwMeas::DeviceRef *> ZvConfiguratorDevsync::pointers(const RefBatch &refs)
{
    QList<const XwMeas::DeviceRef *> out;
    for (const auto &ref : refs)
        out.append(ref.get());
    return out;
}

// A second call while a refresh runs is ignored; only setDevStateList clears the flag. With the
// default 2000 ms, the open request goes out two seconds after discovery restarts.
void ZvConfiguratorDevsync::startDevlistRefresh()
{
    if (m_refreshing)
        return;
    m_refreshing = true;
    Q_EMIT refreshStarted();
    HLOpProgressIndication::instance()->showOpStart(HLOpInfo{opDescr(), opId(), nullptr});
    Q_EMIT m_monitor->closeUnusedRequested({});
    XwMeas::NetAutodiscoveryServerList::instance()->restart();
    // The announcements need a moment to arrive after the restart.
    QTimer::singleShot(m_discoveryDelayMs, this, &ZvConfiguratorDevsync::devsRefreshOpenRequest);
}

// The request is emitted first and the batch handed over second, so the batch reaches the
// monitor's queue behind the request that uses its pointers.
void ZvConfiguratorDevsync::devsRefreshOpenRequest()
{
    std::shared_ptr<RefBatch> refs = configuredRefs();
    Q_EMIT m_monitor->devStateListRequested(HLDevicesMonitor::OpenClosed, pointers(*refs));
    releaseAfterRequest(std::move(refs));
}

// Answers that arrive while no refresh is running are dropped, so only a list this object asked
// for ends a refresh. Each state's reference is cloned, or null when the state has none, so every
// new state owns its own copy.
void ZvConfiguratorDevsync::setDevStateList(const QList<QSharedPointer<HLDeviceState>> &devlist)
{
    if (!m_refreshing)
        return;
    m_refreshing = false;
    HLOpProgressIndication::instance()->showOpFinish(opId(), HLFinishState());
    QList<QSharedPointer<HLConfigDeviceStateRef>> states;
    for (const QSharedPointer<HLDeviceState> &state : devlist) {
        states.append(QSharedPointer<HLConfigDeviceStateRef>::create(state->ref() ? state->ref()->clone() : nullptr,
                                                                     state->error(), state->conState(),
                                                                     state->device()));
    }
    Q_EMIT devStateListUpdated(states);
}

// Same pattern as the open request: the configured references name the modules that stay open, and
// they are released behind the request.
void ZvConfiguratorDevsync::closeUnused()
{
    std::shared_ptr<RefBatch> refs = configuredRefs();
    Q_EMIT m_monitor->closeUnusedRequested(pointers(*refs));
    releaseAfterRequest(std::move(refs));
}
