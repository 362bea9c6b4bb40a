#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <memory>

#include "devops/bgdeviceopentask.h"
#include "devops/hldevicesopencontext.h"
#include "devops/hldevicestate.h"
#include "devops/hldevicetracker.h"
#include "modlink/device.h"
#include "modlink/deviceref.h"
#include "xwmeas/xwclock.h"
#include "xwmeas/xwerror.h"

class DeviceStats;

namespace XwMeas {
class DevicesResolver;
}

// The one place where live devices are opened, handed out and closed. Lives
// in a thread of its own: every 2 s it asks the resolvers which devices
// exist, opens those a tracker waits for (in a pool, each device handed to
// its tracker as soon as its own open is done), notices devices that have
// vanished, and retries a failed device after 2 s. On request it reports the
// state of every known device, opens devices for one-off jobs and closes
// devices nobody uses.
//
// Requests are the request signals below, queued into the monitor's thread,
// so any thread may emit them. Every request is answered; no slot waits for
// an open: opens report back one by one, and a device is never opened twice
// at once. stop() returns within StopTimeoutMs whatever the trackers and the
// opens in flight do; the destructor ends every thread of the monitor.
class HLDevicesMonitor : public QObject
{
    Q_OBJECT

public:
    // What a state-list request opens besides reporting.
    enum OpenMode {
        OpenNothing = 0,
        OpenUnidentified = 1, // devices whose identity (serial) is not known yet
        OpenClosed = 2,       // every device that is not open
    };
    Q_ENUM(OpenMode)

    static constexpr qint64 RefreshIntervalMs = 2000;
    static constexpr qint64 RetryDelayMs = 2000;
    static constexpr int TickMs = 50;
    // Opens run in parallel up to this many; an unreachable module ties up
    // one thread for its connection time-out only.
    static constexpr int MaxOpenThreads = 64;
    static constexpr int StopTimeoutMs = 3000;

    // The process-wide monitor over the resolvers of the registered device
    // plugins. The first call must come from the application's thread,
    // during start-up; it is destroyed with the application object.
    static HLDevicesMonitor *instance();

    // A monitor of its own (tests, tools). Neither the resolvers nor the
    // clock are owned; both must outlive the monitor. The monitor's thread
    // starts here; the refresh starts with start().
    explicit HLDevicesMonitor(const QList<XwMeas::DevicesResolver *> &resolvers,
                              const XwMeas::Clock *clock = XwMeas::Clock::system());
    // Stops (as stop()) and then waits for the monitor's thread and the open
    // pool; an open in flight ends within its connection time-out.
    ~HLDevicesMonitor() override;

    bool isRunning() const { return m_running.load(); }
    // Emits startRequested.
    void start();
    // Shutdown, not from the monitor's thread: emits stopRequested, lets the
    // trackers still registered ask to stop, and ends the monitor's thread
    // within StopTimeoutMs even if some never do. True when the thread ended.
    bool stop();
    bool isThreadRunning() const { return m_thread.isRunning(); }

    // The resolvers' answer at the last refresh.
    QList<QSharedPointer<XwMeas::Device>> knownDevices() const;

Q_SIGNALS:
    // Requests.
    void startRequested();
    void stopRequested();
    void startDeviceTrackRequested(std::shared_ptr<HLDeviceTracker> tracker);
    // The references must stay alive until the answer.
    void devStateListRequested(HLDevicesMonitor::OpenMode openMode, QList<const XwMeas::DeviceRef *> additionalRefs);
    void openDevsRequested(QSharedPointer<HLDevicesOpenContext> context, bool closeOthers);
    // The references must stay alive until closeUnusedFinish.
    void closeUnusedRequested(QList<const XwMeas::DeviceRef *> exceptionList);
    // Closes those of the devices that no tracker holds; a one-off job
    // closes with it what it opened.
    void closeDevicesIfUnusedRequested(QList<QSharedPointer<XwMeas::Device>> devices);

    // Answers.
    void devStateListUpdate(QList<QSharedPointer<HLDeviceState>> devstates);
    void closeUnusedFinish();

    // From the pool thread that runs `task`, queued into the monitor's
    // thread.
    void openStarted(BgDeviceOpenTask *task, QPrivateSignal);
    void openFinished(BgDeviceOpenTask *task, QPrivateSignal);

private Q_SLOTS:
    void onStart();
    void onStop();
    void startDeviceTrack(const std::shared_ptr<HLDeviceTracker> &tracker);
    // Sender: the tracker.
    void stopDeviceTrack();
    // Sender: the tracker.
    void onDeviceError(XwError err);
    void getDevStateList(HLDevicesMonitor::OpenMode openMode, QList<const XwMeas::DeviceRef *> additionalRefs);
    void openDevs(QSharedPointer<HLDevicesOpenContext> context, bool closeOthers);
    void closeUnused(QList<const XwMeas::DeviceRef *> exceptionList);
    void closeDevicesIfUnused(QList<QSharedPointer<XwMeas::Device>> devices);
    void onOpenStarted(BgDeviceOpenTask *task);
    void onOpenFinished(BgDeviceOpenTask *task);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    // An open a request waits for, and its outcome once done.
    struct OpenSlot
    {
        BgDeviceOpenTask *task = nullptr; // null once done
        QSharedPointer<XwMeas::Device> device;
        XwError error;
        bool taken = false;
    };
    struct StateListRequest
    {
        QList<QSharedPointer<HLDeviceState>> states;
        QList<OpenSlot> opens;
    };
    struct OpenDevsRequest
    {
        QSharedPointer<HLDevicesOpenContext> context;
        bool closeOthers = false;
        QList<QSharedPointer<HLDeviceState>> results; // one per reference, null until found
        QList<OpenSlot> opens;
    };
    struct OpenInFlight
    {
        BgDeviceOpenTask *task = nullptr; // owned
        bool forTrackers = false;
    };

    void refresh(const QList<const XwMeas::DeviceRef *> &additionalRefs);
    // The device's open in flight (marked as wanted by trackers when asked),
    // or a new one.
    BgDeviceOpenTask *requestOpen(const QSharedPointer<XwMeas::Device> &device, bool forTrackers);
    bool isOpening(const XwMeas::Device *device) const;
    void offerOpened(const QSharedPointer<XwMeas::Device> &device, bool closeIfUnwanted);
    void recordOpenError(const QSharedPointer<XwMeas::Device> &device, const XwError &err);
    static bool fillSlot(QList<OpenSlot> &opens, const BgDeviceOpenTask *task);
    static bool allDone(const QList<OpenSlot> &opens);
    void answerStateList(StateListRequest &request);
    void answerOpenDevs(OpenDevsRequest &request);
    void closeUnusedDevices(const QList<const XwMeas::DeviceRef *> &exceptionList);
    void closeUnlessHeld(const QSharedPointer<XwMeas::Device> &device);

    HLDeviceTracker *firstWaiting(const XwMeas::Device *device, bool possiblyToo) const;
    HLDeviceTracker *holderOf(const XwMeas::Device *device) const;
    std::shared_ptr<HLDeviceTracker> trackerOf(QObject *sender) const;
    void giveDevice(HLDeviceTracker *tracker, const QSharedPointer<XwMeas::Device> &device);
    void releaseDevice(HLDeviceTracker *tracker);
    bool isHeld(const XwMeas::Device *device) const;
    DeviceStats *statsOf(const XwMeas::Device *device) const;
    void quitIfDone();

    QThread m_thread;
    mutable QMutex m_mutex;
    const QList<XwMeas::DevicesResolver *> m_resolvers;
    const XwMeas::Clock *m_clock;
    std::atomic<bool> m_running{false};
    bool m_trackListChanged = false;
    XwMeas::ClockTimer m_lastRefresh;
    QThreadPool m_openPool;
    QList<OpenInFlight> m_opening;
    QList<std::shared_ptr<HLDeviceTracker>> m_trackers;
    QList<HLDeviceTracker *> m_waiting;
    QList<HLDeviceTracker *> m_connected;
    QList<QSharedPointer<XwMeas::Device>> m_used;
    QList<QSharedPointer<XwMeas::Device>> m_lost;
    QList<QSharedPointer<XwMeas::Device>> m_known;
    QList<DeviceStats *> m_stats; // owned, parallel to m_known
    QList<StateListRequest> m_stateRequests;
    QList<OpenDevsRequest> m_openRequests;
    bool m_stopping = false;
    int m_timerId = -1;
};

