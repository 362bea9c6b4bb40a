#pragma once

#include <QBasicTimer>
#include <QSharedPointer>
#include <QString>

#include <memory>

#include "devops/hlbgtask.h"
#include "hlconfig/hlconfigdevicestateref.h"
#include "xwmeas/xwclock.h"

class HLConfigDevice;
class HLDevicesMonitor;
class HLDeviceTracker;
#include "devops/zvdevicereqstate.h"

namespace XwMeas {
class Device;
class DeviceRef;
class ZvModule;
}

// Keeps one configured module connected while the connection is open: asks
// the device monitor for the module, reads its status every 250 ms, checks
// that its live bit keeps changing, and publishes the connection state to
// the configuration entry.
//
// Threads: made on the GUI thread from a snapshot of the entry (a copy of
// its reference, its instance text); from then on it lives in a thread of
// its own and never touches the entry: states reach the entry only through
// the queued devStateUpdated(), connected at construction. Other threads
// reach its slots only through queued calls.
class ZvDevicePollTask : public HLBgTask
{
    Q_OBJECT
public:
    static constexpr int DefaultOpenTimeoutMs = 5000;
    static constexpr int PollIntervalMs = 250;
    static constexpr int LiveBitTimeoutMs = 1500;

    explicit ZvDevicePollTask(HLConfigDevice *configDevice, HLDevicesMonitor *monitor = nullptr,
                              const XwMeas::Clock *clock = XwMeas::Clock::system());
    ~ZvDevicePollTask() override;

    // Before the start.
    void setOpenTimeoutMs(int ms) { m_openTimeoutMs = ms; }
    int openTimeoutMs() const { return m_openTimeoutMs; }
    // The entry's instance text when the task was made ("Device3").
    QString instanceText() const { return m_instanceText; }

Q_SIGNALS:
    void devStateUpdated(QSharedPointer<HLConfigDeviceStateRef> state);

public Q_SLOTS:
    // Starts tracking; when tracking already, publishes the current state
    // again, so that a waiter learns where the module stands.
    void deviceTrackEnable();
    void deviceTrackDisable();
    void resetRequest(QSharedPointer<ZvDeviceReqState> reqState);
    void bootRequest(QSharedPointer<ZvDeviceReqState> reqState);
    void onDeviceConnected(QSharedPointer<XwMeas::Device> device);
    void onDeviceDisconnected(QSharedPointer<XwMeas::Device> device);
    void onDeviceOpenError(QSharedPointer<XwMeas::Device> device, XwError err);

protected:
    bool doStart() override;
    void doStop() override;
    void timerEvent(QTimerEvent *event) override;

private:
    void pollTick();
    void openTimeout();
    void checkLiveBit(XwError &err);
    void releaseDevice(const XwError &err);
    void publish(int state, const XwError &err, bool force = false);
    void runCommand(const QSharedPointer<ZvDeviceReqState> &reqState, bool boot);

    HLDevicesMonitor *m_monitor;
    const XwMeas::Clock *m_clock;
    std::unique_ptr<XwMeas::DeviceRef> m_entryRef;
    QString m_instanceText;
    int m_openTimeoutMs = DefaultOpenTimeoutMs;

    QSharedPointer<XwMeas::DeviceRef> m_ref;
    std::shared_ptr<HLDeviceTracker> m_tracker;
    QSharedPointer<XwMeas::Device> m_device;
    XwMeas::ZvModule *m_module = nullptr;
    int m_conState = HLConfigDeviceStateRef::NoConnection;
    XwError m_lastError;
    QBasicTimer m_pollTimer;
    QBasicTimer m_openTimer;
    XwMeas::ClockTimer m_liveBitTimer;
    // Time since the last status read: a gap longer than the live-bit
    // limit (a long write holding the connection) is no evidence of a stuck
    // module, so the live-bit age starts again after it.
    XwMeas::ClockTimer m_lastReadTimer;
    int m_lastLiveBit = 0;
};
