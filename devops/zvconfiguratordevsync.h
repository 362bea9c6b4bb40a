#pragma once

#include <QList>
#include <QObject>
#include <QSharedPointer>

#include <memory>
#include <vector>

#include "devops/hldevicestate.h"
#include "hlconfig/hlconfigdevicestateref.h"

class HLConfigDevicesCtl;
class HLDevicesMonitor;
class HLOpTypeDescription;

namespace XwMeas {
class DeviceRef;
}

// Drives the device-list synchronisation: restarts discovery, lets the
// announcements arrive, then has the device monitor open every reachable
// module and report the states, which the synchronisation dialog shows next
// to the configured modules. The dialog itself belongs to the widgets side;
// this object needs none. GUI thread.
class ZvConfiguratorDevsync : public QObject
{
    Q_OBJECT
public:
    static constexpr int DiscoveryDelayMs = 2000;

    static ZvConfiguratorDevsync *instance();
    explicit ZvConfiguratorDevsync(HLDevicesMonitor *monitor = nullptr, QObject *parent = nullptr);
    ~ZvConfiguratorDevsync() override;

    // "Getting device list", id "xms_devsync_refresh".
    static const HLOpTypeDescription *opDescr();
    static QString opId() { return QStringLiteral("xms_devsync_refresh"); }

    HLConfigDevicesCtl *devicesCtl() const { return m_devicesCtl; }
    void setDevicesCtl(HLConfigDevicesCtl *devicesCtl) { m_devicesCtl = devicesCtl; }
    void setDiscoveryDelayMs(int ms) { m_discoveryDelayMs = ms; }
    bool isRefreshing() const { return m_refreshing; }

Q_SIGNALS:
    void refreshStarted();
    void devStateListUpdated(const QList<QSharedPointer<HLConfigDeviceStateRef>> &states);
    // Carries a batch of references into the monitor's thread, where it is
    // dropped (see releaseAfterRequest).
    void refsToRelease(std::shared_ptr<const void> refs, QPrivateSignal);

public Q_SLOTS:
    void startDevlistRefresh();
    void devsRefreshOpenRequest();
    void setDevStateList(const QList<QSharedPointer<HLDeviceState>> &devlist);
    // Closes every open module the configuration does not name.
    void closeUnused();

private:
    using RefBatch = std::vector<std::unique_ptr<XwMeas::DeviceRef>>;
    // Copies of the enabled entries' references.
    std::shared_ptr<RefBatch> configuredRefs() const;
    static QList<const XwMeas::DeviceRef *> pointers(const RefBatch &refs);
    // Keeps `refs` alive until the monitor's thread has served the request
    // just emitted: released by a signal queued behind it.
    void releaseAfterRequest(std::shared_ptr<RefBatch> refs);

    HLDevicesMonitor *m_monitor;
    HLConfigDevicesCtl *m_devicesCtl = nullptr;
    int m_discoveryDelayMs = DiscoveryDelayMs;
    bool m_refreshing = false;
};
