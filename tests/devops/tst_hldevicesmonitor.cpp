// The device monitor against simulated modules on 127.0.52.x:502: trackers
// waiting, served and refused, the retry delay on a settable clock, devices
// that vanish, state lists, opens for one-off jobs and what they close, a
// module that never answers, and shutdown with trackers left.
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include "devops/hldevicesmonitor.h"
#include "hlconfig/hlerrors.h"
#include "modlink/devicesresolver.h"
#include "modlink/zvdevicerefipaddr.h"
#include "modlink/zvdevicerefnetsvc.h"
#include "modlink/zvdeviceresolver.h"
#include "modlink/zverrors.h"
#include "modlink/zvmodule.h"
#include "tests/modlink/zvsimprocess.h"
#include "xwmeas/deviceinfo.h"
#include "xwmeas/xwclock.h"

using namespace XwMeas;

namespace {

// The three addresses the simulator serves from initTestCase; Hanging is served only by the tests'
// own QTcpServer, and nothing is ever started on Nobody.
const QString SimA = QStringLiteral("127.0.52.1");
const QString SimB = QStringLiteral("127.0.52.2");
const QString SimC = QStringLiteral("127.0.52.3");
const QString Hanging = QStringLiteral("127.0.52.8");
const QString Nobody = QStringLiteral("127.0.52.9"); // nothing listens: refused at once

// The time-out is carried by the reference; the hanging-module tests raise it to 20000 and 4000 ms
// so that an open can stay in flight.
ZvDeviceRefIpAddr ipRef(const QString &address, quint32 timeoutMs = 2000)
{
    return ZvDeviceRefIpAddr(QHostAddress(address), timeoutMs);
}

// A fixed set of devices, changed by the test: how a module vanishes from
// the resolvers and comes back.
class ListResolver : public DevicesResolver
{
public:
    // Ignores the references asked for and hands back the whole list; the lock is needed because
    // the monitor calls this from its own thread while set() runs in the test's.
    QList<QSharedPointer<Device>> resolve(const QList<const DeviceRef *> &) override
    {
        QMutexLocker locker(&m_lock);
        return m_devices;
    }
    void set(const QList<QSharedPointer<Device>> &devices)
    {
        QMutexLocker locker(&m_lock);
        m_devices = devices;
    }

private:
    QMutex m_lock;
    QList<QSharedPointer<Device>> m_devices;
};

// The same shared pointer is given to ListResolver and later compared with what the monitor
// reports, so identity, not only serial, is checked.
QSharedPointer<Device> module(const QString &address, quint32 timeoutMs = 2000)
{
    return QSharedPointer<Device>(new ZvModule(ipRef(address, timeoutMs)));
}

// A client's tracker and what the monitor told it, collected in the test's
// thread (the monitor emits from its own).
class TrackerProbe
{
public:
    TrackerProbe(HLDevicesMonitor &monitor, const DeviceRef &ref, bool leaveOnStop = false)
        : tracker(std::make_shared<HLDeviceTracker>(ref))
    {
        HLDeviceTracker *t = tracker.get();
        // Every connection has `context`, living in the test thread, as receiver, so the lambdas
        // run queued in the test thread and the lists need no lock; they are made before the start
        // request so no early signal is missed.
        QObject::connect(t, &HLDeviceTracker::deviceConnected, &context,
                         [this](QSharedPointer<Device> d) { connected.append(d); });
        QObject::connect(t, &HLDeviceTracker::deviceDisconnected, &context,
                         [this](QSharedPointer<Device> d) { disconnected.append(d); });
        QObject::connect(t, &HLDeviceTracker::deviceOpenErrorOccured, &context,
                         [this](QSharedPointer<Device>, XwError e) { openErrors.append(e); });
        QObject::connect(t, &HLDeviceTracker::deviceTrackStopped, &context, [this] { ++trackStopped; });
        QObject::connect(t, &HLDeviceTracker::devicesMonitorStopped, &context, [this] { ++monitorStopped; });
        if (leaveOnStop) {
            // A client that answers the shutdown at once, from wherever.
            QObject::connect(t, &HLDeviceTracker::devicesMonitorStopped, t,
                             [t] { Q_EMIT t->deviceStopTrackRequest(); }, Qt::DirectConnection);
        }
        Q_EMIT monitor.startDeviceTrackRequested(tracker);
    }

    // Each probe asks to leave when it goes out of scope, so trackers do not outlive their test in
    // the monitor.
    ~TrackerProbe() { Q_EMIT tracker->deviceStopTrackRequest(); }

    std::shared_ptr<HLDeviceTracker> tracker;
    // Declared after `tracker`, so it is destroyed first and cuts the lambdas before the lists
    // they write to are gone.
    QObject context;
    QList<QSharedPointer<Device>> connected;
    QList<QSharedPointer<Device>> disconnected;
    QList<XwError> openErrors;
    int trackStopped = 0;
    int monitorStopped = 0;
};

// Requests and their answers; a state-list request also marks the point by
// which everything asked before has been served.
QList<QSharedPointer<HLDeviceState>> requestStateList(HLDevicesMonitor &monitor, HLDevicesMonitor::OpenMode mode,
                                                      const QList<const DeviceRef *> &refs = {})
{
    // Destroyed on return, which disconnects the lambda, so a late answer cannot write to this
    // function's stack variables.
    QObject context;
    QList<QSharedPointer<HLDeviceState>> answer;
    bool answered = false;
    QObject::connect(&monitor, &HLDevicesMonitor::devStateListUpdate, &context,
                     [&](QList<QSharedPointer<HLDeviceState>> states) {
                         answer = states;
                         answered = true;
                     });
    Q_EMIT monitor.devStateListRequested(mode, refs);
    // On time-out only a warning: the empty list returned makes the caller's size checks fail
    // instead.
    if (!QTest::qWaitFor([&] { return answered; }, 15000))
        qWarning("no state list");
    return answer;
}

void sync(HLDevicesMonitor &monitor)
{
    // OpenNothing, so the call that marks the point of sync opens nothing by itself; used after
    // clock steps and emitted requests so that later checks see their effect.
    requestStateList(monitor, HLDevicesMonitor::OpenNothing);
}

QList<QSharedPointer<HLDeviceState>> openDevs(HLDevicesMonitor &monitor, const QList<const DeviceRef *> &refs,
                                              bool closeOthers)
{
    // The context keeps raw pointers to the references, so the callers' references must live
    // across this call, as their stack objects do.
    auto context = QSharedPointer<HLDevicesOpenContext>::create(refs);
    Q_EMIT monitor.openDevsRequested(context, closeOthers);
    // The worker side blocks; here the answer comes from the monitor's thread.
    return context->waitStates(QDeadlineTimer(15000));
}

QString serialOf(const QSharedPointer<Device> &device)
{
    // An empty serial for a null device turns a missing device into a failed comparison instead of
    // a crash.
    return device ? device->serial() : QString();
}

} // namespace

class TestHLDevicesMonitor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void unmatchedTrackerStaysWaiting_data();
    void unmatchedTrackerStaysWaiting();
    void firstWaitingTrackerWins();
    void failedOpenRetriedOnlyAfterDelay();
    void vanishedDeviceDisconnectsOnce();
    void openDevsFindsOpensAndCloses();
    void stateList_data();
    void stateList();
    void oneOffJobClosesOnlyUnheld();
    void hangingModuleDelaysNobody();
    void stopEndsWithinLimit_data();
    void stopEndsWithinLimit();
    void stoppedMonitorAnswersOpenRequests();

private:
    ZvSimProcess m_sim;
};

void TestHLDevicesMonitor::initTestCase()
{
    QVERIFY2(m_sim.start({SimA + ":502,serial=SIM-A", SimB + ":502,serial=SIM-B", SimC + ":502,serial=SIM-C"}),
             "zvmodsim must listen on 127.0.52.1-3:502 (run inside scripts/netns-lo)");
}

void TestHLDevicesMonitor::unmatchedTrackerStaysWaiting_data()
{
    QTest::addColumn<QSharedPointer<DeviceRef>>("ref");
    // Two references no resolver can match: a network name nobody announces and a bare DeviceRef.
    QTest::newRow("network name nobody announces")
        << QSharedPointer<DeviceRef>(new ZvDeviceRefNetSvc(QStringLiteral("Fan 99"), 2000));
    QTest::newRow("plain serial reference") << QSharedPointer<DeviceRef>(new DeviceRef);
}

void TestHLDevicesMonitor::unmatchedTrackerStaysWaiting()
{
    QFETCH(QSharedPointer<DeviceRef>, ref);
    ManualClock clock;
    ZvDeviceResolver resolver;
    HLDevicesMonitor monitor({&resolver}, &clock);
    monitor.start();
    TrackerProbe probe(monitor, *ref);
    sync(monitor);
    // Each step passes RefreshIntervalMs on the manual clock, and each sync makes sure that
    // refresh was handled before the next step.
    for (int i = 0; i < 3; ++i) {
        clock.advance(HLDevicesMonitor::RefreshIntervalMs + 1);
        sync(monitor);
    }
    // Delivers any queued tracker signal before the lists are checked: an unmatched tracker must
    // be neither served nor given an error.
    QCoreApplication::processEvents();
    QVERIFY(monitor.knownDevices().isEmpty());
    QVERIFY(probe.connected.isEmpty());
    QVERIFY(probe.openErrors.isEmpty());
    QVERIFY(probe.disconnected.isEmpty());
    QVERIFY(!probe.tracker->device());
}

void TestHLDevicesMonitor::firstWaitingTrackerWins()
{
    ManualClock clock;
    ZvDeviceResolver resolver;
    HLDevicesMonitor monitor({&resolver}, &clock);
    monitor.start();
    TrackerProbe first(monitor, ipRef(SimA));
    TrackerProbe second(monitor, ipRef(SimA));
    QTRY_COMPARE(first.connected.size(), 1);
    QCOMPARE(serialOf(first.connected[0]), QStringLiteral("SIM-A"));
    QVERIFY(first.connected[0]->isOpened());
    QCOMPARE(first.tracker->device(), first.connected[0]);
    // After the sync and the queued deliveries, any signal meant for the second tracker would
    // already be in its lists.
    sync(monitor);
    QCoreApplication::processEvents();
    QVERIFY(second.connected.isEmpty());
    QCOMPARE(monitor.knownDevices().size(), 1);

    // The winner leaves: its device is closed and goes to the one still waiting.
    const QSharedPointer<Device> device = first.connected[0];
    Q_EMIT first.tracker->deviceStopTrackRequest();
    QTRY_COMPARE(first.trackStopped, 1);
    QTRY_COMPARE(second.connected.size(), 1);
    QCOMPARE(second.connected[0], device);
    QVERIFY(device->isOpened());
    QVERIFY(!first.tracker->device());
}

void TestHLDevicesMonitor::failedOpenRetriedOnlyAfterDelay()
{
    ManualClock clock;
    ZvDeviceResolver resolver;
    HLDevicesMonitor monitor({&resolver}, &clock);
    monitor.start();
    // Nothing listens on Nobody, so the open fails with CannotConnect straight away.
    TrackerProbe first(monitor, ipRef(Nobody));
    QTRY_COMPARE(first.openErrors.size(), 1);
    QCOMPARE(first.openErrors[0], ZvErrors::protocolError(ZvErrors::CannotConnect));

    // Trackers added within the delay force refreshes, not a new open.
    clock.advance(HLDevicesMonitor::RetryDelayMs - 100);
    TrackerProbe second(monitor, ipRef(Nobody));
    sync(monitor);
    TrackerProbe third(monitor, ipRef(Nobody));
    sync(monitor);
    QTest::qWait(300); // a refused connect fails in well under a millisecond
    QCOMPARE(first.openErrors.size(), 1);
    QVERIFY(second.openErrors.isEmpty());
    QVERIFY(third.openErrors.isEmpty());
    // The state list carries the error while it stands.
    const auto states = requestStateList(monitor, HLDevicesMonitor::OpenClosed);
    QCOMPARE(states.size(), 1);
    QCOMPARE(states[0]->error(), ZvErrors::protocolError(ZvErrors::CannotConnect));

    // Past the delay, the next refresh tries again.
    clock.advance(200);
    sync(monitor);
    QTRY_COMPARE(first.openErrors.size(), 2);
    QVERIFY(second.openErrors.isEmpty());
}

void TestHLDevicesMonitor::vanishedDeviceDisconnectsOnce()
{
    ManualClock clock;
    ListResolver resolver;
    // A ListResolver, so the test can take the device away and put the same object back.
    const QSharedPointer<Device> device = module(SimA);
    resolver.set({device});
    HLDevicesMonitor monitor({&resolver}, &clock);
    monitor.start();
    TrackerProbe probe(monitor, ipRef(SimA));
    QTRY_COMPARE(probe.connected.size(), 1);

    resolver.set({});
    for (int i = 0; i < 3; ++i) {
        clock.advance(HLDevicesMonitor::RefreshIntervalMs + 1);
        sync(monitor);
    }
    QTRY_COMPARE(probe.disconnected.size(), 1);
    QCOMPARE(probe.disconnected[0], device);
    // Until the client gives it back the device stays its own and open.
    QVERIFY(device->isOpened());
    // The client reports an error on its device; that is what makes the monitor close it and clear
    // the tracker's device, with no second disconnect.
    Q_EMIT probe.tracker->deviceErrorOccured(XwError(-11, QStringLiteral("xwmeas"), QStringLiteral("gone")));
    sync(monitor);
    QVERIFY(!device->isOpened());
    QVERIFY(!probe.tracker->device());
    QCOMPARE(probe.disconnected.size(), 1);

    // Back in the resolvers' answer it is a new device, served at once.
    resolver.set({device});
    // The same object returns after one more refresh step and is served to the same tracker as a
    // second connect.
    clock.advance(HLDevicesMonitor::RefreshIntervalMs + 1);
    QTRY_COMPARE(probe.connected.size(), 2);
    QCOMPARE(probe.connected[1], device);
    QCOMPARE(probe.disconnected.size(), 1);
}

void TestHLDevicesMonitor::openDevsFindsOpensAndCloses()
{
    ManualClock clock;
    ListResolver resolver;
    const QSharedPointer<Device> a = module(SimA), b = module(SimB), c = module(SimC);
    resolver.set({a, b, c});
    HLDevicesMonitor monitor({&resolver}, &clock);
    monitor.start();
    // The tracker holds A; the state list with OpenClosed and refB then opens B and C, C is closed
    // by hand so that openDevs must open it again.
    TrackerProbe probe(monitor, ipRef(SimA));
    QTRY_COMPARE(probe.connected.size(), 1);
    const ZvDeviceRefIpAddr refB = ipRef(SimB);
    requestStateList(monitor, HLDevicesMonitor::OpenClosed, {&refB});
    QVERIFY(b->isOpened());
    QVERIFY(c->isOpened());
    c->close();

    const ZvDeviceRefIpAddr refC = ipRef(SimC);
    const ZvDeviceRefNetSvc missing(QStringLiteral("Fan 99"), 2000);
    // Answers come in the order of the references; with closeOthers, B, neither tracked nor asked
    // for, is closed, while A and C stay open.
    const auto states = openDevs(monitor, {&refC, &missing}, true);
    QCOMPARE(states.size(), 2);
    QCOMPARE(states[0]->device(), c);
    QVERIFY2(states[0]->error().isSuccess(), qPrintable(states[0]->error().text()));
    // The same state value every device in stateList() reports once it is open or left untouched.
    QCOMPARE(states[0]->conState(), 0);
    QVERIFY(c->isOpened());
    QVERIFY(!states[1]->device());
    QCOMPARE(states[1]->error(), HLErrors::error(HLErrors::DeviceNotFoundAny));
    QCOMPARE(states[1]->error().text(), QStringLiteral("Specified device is not found"));
    QCOMPARE(states[1]->ref()->refType(), QStringLiteral("zv_netsvc"));
    // Closed: the unused one; kept: the tracker's and the one asked for.
    QVERIFY(!b->isOpened());
    QVERIFY(a->isOpened());

    // Without closeOthers nothing else is touched.
    const auto again = openDevs(monitor, {&refB}, false);
    QCOMPARE(again.size(), 1);
    QCOMPARE(again[0]->device(), b);
    QVERIFY(b->isOpened() && c->isOpened() && a->isOpened());
}

void TestHLDevicesMonitor::stateList_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("opensClosed");
    // Modes go through an int column and are cast back with OpenMode(mode); both opening rows open
    // B and the refused module in this setup.
    QTest::newRow("0: report only") << int(HLDevicesMonitor::OpenNothing) << false;
    QTest::newRow("1: unidentified") << int(HLDevicesMonitor::OpenUnidentified) << true;
    QTest::newRow("2: every closed device") << int(HLDevicesMonitor::OpenClosed) << true;
}

void TestHLDevicesMonitor::stateList()
{
    QFETCH(int, mode);
    QFETCH(bool, opensClosed);
    ManualClock clock;
    ListResolver resolver;
    const QSharedPointer<Device> a = module(SimA), b = module(SimB), refused = module(Nobody);
    // `refused` comes first, so the answer's order shows the regrouping: report only keeps
    // refused, a, b; the opening modes give a, the module in use, then refused and b in the order
    // their opens started.
    resolver.set({refused, a, b});
    HLDevicesMonitor monitor({&resolver}, &clock);
    monitor.start();
    TrackerProbe probe(monitor, ipRef(SimA));
    QTRY_COMPARE(probe.connected.size(), 1);
    // Discards the trace so far, A's connect included, so the count below covers only the
    // state-list request.
    m_sim.takeTrace();

    const auto states = requestStateList(monitor, HLDevicesMonitor::OpenMode(mode));
    QCOMPARE(states.size(), 3);
    // Reported as they are first (the device in use untouched), then the
    // ones opened, in the order they were started.
    QList<QSharedPointer<Device>> order;
    for (const auto &s : states)
        order.append(s->device());
    if (opensClosed)
        QCOMPARE(order, (QList<QSharedPointer<Device>>{a, refused, b}));
    else
        QCOMPARE(order, (QList<QSharedPointer<Device>>{refused, a, b}));
    for (const auto &s : states) {
        QVERIFY(s->ref());
        QCOMPARE(s->conState(), 0);
        // Only the refused module in an opening mode carries CannotConnect; every other entry, and
        // every entry in report-only mode, is a success.
        const XwError expected = opensClosed && s->device() == refused
                                     ? ZvErrors::protocolError(ZvErrors::CannotConnect)
                                     : XwError();
        QCOMPARE(s->error(), expected);
    }
    QCOMPARE(b->isOpened(), opensClosed);
    QVERIFY(a->isOpened());
    QCOMPARE(probe.tracker->device(), a);
    QVERIFY(probe.disconnected.isEmpty());
    // The module in use was not reconnected: the one connection is B's.
    int connects = 0;
    // One " connect " line when opening, B's; the refused module never reaches the simulator, and
    // A is not reconnected.
    for (const QByteArray &line : m_sim.takeTrace())
        connects += line.contains(" connect ") ? 1 : 0;
    QCOMPARE(connects, opensClosed ? 1 : 0);
}

void TestHLDevicesMonitor::oneOffJobClosesOnlyUnheld()
{
    ManualClock clock;
    ZvDeviceResolver resolver;
    HLDevicesMonitor monitor({&resolver}, &clock);
    monitor.start();
    TrackerProbe poll(monitor, ipRef(SimA));
    QTRY_COMPARE(poll.connected.size(), 1);

    const ZvDeviceRefIpAddr refA = ipRef(SimA), refB = ipRef(SimB);
    // Without closeOthers: A comes back as the tracker's very object, and B is opened for the job.
    const auto states = openDevs(monitor, {&refA, &refB}, false);
    QCOMPARE(states.size(), 2);
    QCOMPARE(states[0]->device(), poll.connected[0]);
    QVERIFY(states[1]->device() && states[1]->error().isSuccess());
    QCOMPARE(serialOf(states[1]->device()), QStringLiteral("SIM-B"));

    // Both are offered for closing; only B, which no tracker holds, is closed, while A stays open
    // with its tracker.
    Q_EMIT monitor.closeDevicesIfUnusedRequested({states[0]->device(), states[1]->device()});
    sync(monitor);
    QVERIFY(!states[1]->device()->isOpened());
    QVERIFY(states[0]->device()->isOpened());
    QCOMPARE(poll.tracker->device(), states[0]->device());
}

void TestHLDevicesMonitor::hangingModuleDelaysNobody()
{
    // Accepts and never answers: the open waits out its whole time-out.
    QTcpServer hanging;
    // Accepted sockets are kept in `accepted` so the connection stays up, unanswered, until the
    // test deletes them; the monitor lives in an inner scope so it is destroyed before the server.
    QVERIFY(hanging.listen(QHostAddress(Hanging), 502));
    QList<QTcpSocket *> accepted;
    connect(&hanging, &QTcpServer::newConnection, this, [&] {
        while (QTcpSocket *s = hanging.nextPendingConnection())
            accepted.append(s);
    });

    ManualClock clock;
    ZvDeviceResolver resolver;
    {
        HLDevicesMonitor monitor({&resolver}, &clock);
        monitor.start();
        TrackerProbe stuck(monitor, ipRef(Hanging, 20000));
        QTRY_COMPARE(accepted.size(), 1);
        // Served while the hanging open is still in flight: one stuck module does not hold up
        // another.
        TrackerProbe reachable(monitor, ipRef(SimA));
        QTRY_COMPARE(reachable.connected.size(), 1);
        QCOMPARE(serialOf(reachable.connected[0]), QStringLiteral("SIM-A"));

        // Refreshes and requests meanwhile join the open in flight.
        for (int i = 0; i < 3; ++i) {
            clock.advance(HLDevicesMonitor::RefreshIntervalMs + 1);
            sync(monitor);
        }
        requestStateList(monitor, HLDevicesMonitor::OpenNothing);
        // Not waited for; the 200 ms wait gives it time, and it must not start a second connection
        // either.
        Q_EMIT monitor.devStateListRequested(HLDevicesMonitor::OpenClosed, {});
        QTest::qWait(200);
        QCOMPARE(accepted.size(), 1);
        QVERIFY(stuck.openErrors.isEmpty());
        QVERIFY(stuck.connected.isEmpty());

        // Hanging up ends the open with an error, reported once.
        qDeleteAll(accepted);
        QTRY_COMPARE(stuck.openErrors.size(), 1);
        QCOMPARE(accepted.size(), 1);
    }
}

void TestHLDevicesMonitor::stopEndsWithinLimit_data()
{
    QTest::addColumn<bool>("clientLeaves");
    QTest::addColumn<bool>("openInFlight");
    QTest::newRow("trackers stay") << false << false;
    QTest::newRow("trackers leave when told") << true << false;
    QTest::newRow("an open never answered") << false << true;
}

void TestHLDevicesMonitor::stopEndsWithinLimit()
{
    QFETCH(bool, clientLeaves);
    QFETCH(bool, openInFlight);
    QTcpServer hanging;
    QVERIFY(hanging.listen(QHostAddress(Hanging), 502));

    ManualClock clock;
    ZvDeviceResolver resolver;
    // Held in a unique_ptr so that the destructor runs at a chosen point, after the checks.
    auto monitor = std::make_unique<HLDevicesMonitor>(QList<DevicesResolver *>{&resolver}, &clock);
    monitor->start();
    QVERIFY(monitor->isRunning());
    TrackerProbe served(*monitor, ipRef(SimA), clientLeaves);
    TrackerProbe waiting(*monitor, ipRef(Nobody), clientLeaves);
    QTRY_COMPARE(served.connected.size(), 1);
    QTRY_COMPARE(waiting.openErrors.size(), 1);
    std::unique_ptr<TrackerProbe> stuck;
    if (openInFlight) {
        // The server never takes this connection, so the open waits for an answer that does not
        // come; its 4000 ms time-out bounds the destructor's wait.
        stuck = std::make_unique<TrackerProbe>(*monitor, ipRef(Hanging, 4000), clientLeaves);
        QTRY_VERIFY(hanging.hasPendingConnections());
    }

    QElapsedTimer elapsed;
    elapsed.start();
    // stop() must return true within StopTimeoutMs plus 1000 ms of slack, with the thread gone,
    // even with an open in flight.
    QVERIFY(monitor->stop());
    QVERIFY2(elapsed.elapsed() < HLDevicesMonitor::StopTimeoutMs + 1000, QByteArray::number(elapsed.elapsed()));
    QVERIFY(!monitor->isThreadRunning());
    QVERIFY(!monitor->isRunning());
    // Every tracker is told of the shutdown once; only clients that answer with a stop request see
    // trackStopped.
    QTRY_COMPARE(served.monitorStopped, 1);
    QTRY_COMPARE(waiting.monitorStopped, 1);
    QTRY_COMPARE(served.trackStopped, clientLeaves ? 1 : 0);
    QTRY_COMPARE(waiting.trackStopped, clientLeaves ? 1 : 0);
    // A tracker that left has its device closed; one that stayed keeps it.
    QCOMPARE(served.connected[0]->isOpened(), !clientLeaves);
    // The destructor waits for what is still opening (at most its time-out).
    monitor.reset();
}

void TestHLDevicesMonitor::stoppedMonitorAnswersOpenRequests()
{
    ManualClock clock;
    ZvDeviceResolver resolver;
    HLDevicesMonitor monitor({&resolver}, &clock);
    monitor.start();
    QVERIFY(monitor.stop());
    // The thread is gone: the worker stops waiting at its deadline.
    const ZvDeviceRefIpAddr refA = ipRef(SimA);
    // No thread serves the request any more; waitStates gives up at 200 ms and still returns one
    // entry per reference, without a device, with DeviceNotFoundAny and the reference asked for,
    // and the context is marked done.
    auto context = QSharedPointer<HLDevicesOpenContext>::create(QList<const DeviceRef *>{&refA});
    Q_EMIT monitor.openDevsRequested(context, true);
    const auto states = context->waitStates(QDeadlineTimer(200));
    QCOMPARE(states.size(), 1);
    QVERIFY(!states[0]->device());
    QCOMPARE(states[0]->error(), HLErrors::error(HLErrors::DeviceNotFoundAny));
    QVERIFY(states[0]->ref()->sameRef(refA));
    QVERIFY(context->isDone());
}

QTEST_GUILESS_MAIN(TestHLDevicesMonitor)
#include "tst_hldevicesmonitor.moc"
