#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include "devopsfixture.h"
#include "devops/hlbgtasklauncher.h"
#include "devops/zvconfiguratordevsync.h"
#include "devops/hldevcheckconnectiontask.h"
#include "devops/hlfinishstate.h"
#include "devops/hloprunner.h"
#include "devops/zvmoduleifacesettingsreadtask.h"
#include "hlconfig/hlconfigmodificationtracker.h"
#include "hlconfig/hlerrors.h"
#include "modlink/zverrors.h"
#include "xwmeas/deviceconfig.h"
#include "xwmeas/zvacqchannelconfig.h"
#include "xwmeas/zvacqconfig.h"
#include "xwmeas/zvconfig.h"

using XwMeas::ZvErrors;

// The connection controller over simulated modules: states that follow the
// modules, and the operations with one honest result per module.
class TestZvDevicesConCtrl : public QObject
{
    Q_OBJECT

    ModulesFixture m;

    static bool isError(const XwError &err, int code, const QString &type)
    {
        // Both the code and the error type must match. The tests compare against several error
        // families.
        return err.code() == code && err.type() == type;
    }

    static XwMeas::ZvAcqChannelConfig *channel0(const HLConfigDevice *device)
    {
        // Channel 0 of the device's acquisition config. The read and write tests toggle its
        // enabled flag to see which side's value wins.
        return device->deviceConfig()->zvConfig()->acq()->channel(0);
    }

    // Runs a one-off task the way the program does and returns its finish.
    static HLFinishState runOneOff(HLBgTask *task, const HLOpTypeDescription *descr, const QString &id)
    {
        return HLOpRunner::run(task, descr, id, false);
    }

private Q_SLOTS:
    void initTestCase()
    {
        ModulesFixture::startServices();
    }

    void cleanup()
    {
        // Stops the fixture after every test function and data row, so the next one starts its own
        // modules.
        m.stop();
    }

    void cleanupTestCase()
    {
        // Stop requests go out first and the monitor stops, and only then does waitAll block, so
        // no thread is running for the final check.
        HLBgTaskLauncher::instance()->stopAll();
        HLDevicesMonitor::instance()->stop();
        HLBgTaskLauncher::instance()->waitAll();
        QVERIFY(!HLBgTaskLauncher::instance()->isAnyThreadRunning());
    }

    void statesFollowTheModule()
    {
        QVERIFY(m.start(30, {QString("")}));
        HLConfigDevice *device = m.device(0);
        QList<int> seen;
        // The recorder ends with this function: the device outlives it.
        QObject recording;
        connect(device, &HLConfigDevice::stateRefChanged, &recording,
                [&] { seen.append(ModulesFixture::conState(device)); });

        m.ctrl->allDevsOpenConnection();
        QVERIFY(m.ctrl->isActive());
        QCOMPARE(ModulesFixture::conState(device), int(HLConfigDeviceStateRef::Connected));
        // Only the first two changes are compared; more may come later from monitoring.
        QCOMPARE(seen.mid(0, 2), (QList<int>{HLConfigDeviceStateRef::Connecting, HLConfigDeviceStateRef::Connected}));
        QCOMPARE(m.ctrl->connectedDevices(), m.devices());

        // The module goes away: Error; it returns: Connected again.
        m.sim.stop();
        // Stopping the simulator must be seen as Error within 5 s.
        QVERIFY(ModulesFixture::waitForState(device, HLConfigDeviceStateRef::Error, 5000));
        QCOMPARE(m.ctrl->errorDevices(), m.devices());
        // Restarted on the same address and port, with a serial this time.
        QVERIFY(m.sim.start({ModulesFixture::address(30) + ":502,serial=SIM-30"}));
        QVERIFY(ModulesFixture::waitForState(device, HLConfigDeviceStateRef::Connected, 8000));

        m.ctrl->allDevsCloseConnection();
        // Closing is synchronous: the state is NoConnection right after the call.
        QCOMPARE(ModulesFixture::conState(device), int(HLConfigDeviceStateRef::NoConnection));
        QCOMPARE(m.ctrl->disconnectedDevices(), m.devices());
    }

    void lostModuleReturns_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("code");
        // The live bit stands still long enough to be noticed, then moves again.
        QTest::newRow("frozen live bit") << 36 << "freeze-live-for=2500" << int(ZvErrors::LivebitNotDetected);
        // The module closes the connection after a few status reads.
        QTest::newRow("dropped connection") << 37 << "drop-after=6" << 0;
    }

    void lostModuleReturns()
    {
        QFETCH(int, first);
        QFETCH(QString, fault);
        QFETCH(int, code);
        QVERIFY(m.start(first, {fault}));
        HLConfigDevice *device = m.device(0);
        QList<QPair<int, int>> seen;
        // The recorder ends with this function (and this data row): the
        // device outlives it and changes state later.
        QObject recording;
        connect(device, &HLConfigDevice::stateRefChanged, &recording, [&] {
            seen.append({ModulesFixture::conState(device), ModulesFixture::stateError(device).code()});
        });
        m.ctrl->allDevsOpenConnection();
        QVERIFY(ModulesFixture::waitForState(device, HLConfigDeviceStateRef::Error, 6000));
        // A zero code accepts any error, because the dropped connection has no fixed code.
        if (code)
            QCOMPARE(ModulesFixture::stateError(device).code(), code);
        else
            QVERIFY(ModulesFixture::stateError(device).isError());
        // Retried after the monitor's delay, and connected again.
        QVERIFY(ModulesFixture::waitForState(device, HLConfigDeviceStateRef::Connected, 8000));
        // The recorded changes must begin with Connecting then Connected, before the fault hits.
        QCOMPARE(seen.at(0).first, int(HLConfigDeviceStateRef::Connecting));
        QCOMPARE(seen.at(1).first, int(HLConfigDeviceStateRef::Connected));
    }

    void absentModuleThenPresent()
    {
        // No module answers at first. allDevsOpenConnection blocks until the open fails, and the
        // limit below is built from the 1000 passed here plus further allowance.
        QVERIFY(m.start(32, {QString()}, 1000));
        HLConfigDevice *device = m.device(0);
        QElapsedTimer timer;
        timer.start();
        m.ctrl->allDevsOpenConnection();
        QVERIFY(timer.elapsed() < 1000 + 2000 + 1000);
        QCOMPARE(ModulesFixture::conState(device), int(HLConfigDeviceStateRef::Error));
        QVERIFY(ModulesFixture::stateError(device).isError());

        // Once the module appears, the monitor must connect it without another open call.
        QVERIFY(m.sim.start({ModulesFixture::address(32) + ":502"}));
        QVERIFY(ModulesFixture::waitForState(device, HLConfigDeviceStateRef::Connected, 8000));
    }

    void disabledEntryTakesNoPart()
    {
        QVERIFY(m.start(34, {QString(""), QString("")}));
        // Disabled before opening: it gets no connection and no poll task, and the write skips it.
        m.device(1)->setEnabled(false);
        m.ctrl->allDevsOpenConnection();
        QCOMPARE(m.ctrl->connectedDevices(), QList<HLConfigDevice *>{m.device(0)});
        QVERIFY(!m.ctrl->pollTask(m.device(1)));
        XwError err;
        const ZvDeviceOpResults results = m.ctrl->devsWriteCfg(m.devices(), err);
        // Only the enabled device yields a result, and skipping the other is not an error.
        QCOMPARE(results.size(), 1);
        QVERIFY(err.isSuccess());
    }

    void writeAll_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<QStringList>("modules");
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QStringList>("types");
        // codes and types give each module's expected error code and type, with 0 and an empty
        // type for success.
        QTest::newRow("all answer") << 40 << QStringList{"", "", ""} << QList<int>{0, 0, 0}
                                    << QStringList{"", "", ""};
        QTest::newRow("one refuses the write")
            << 44 << QStringList{"", "fail=0x1010:6", ""} << QList<int>{0, 6, 0} << QStringList{"", "zv_dev", ""};
        QTest::newRow("one unreachable") << 48 << QStringList{"", QString(), ""}
                                         << QList<int>{0, int(ZvErrors::NotOpened), 0}
                                         << QStringList{"", "zv_proto", ""};
        QTest::newRow("another module kind")
            << 52 << QStringList{"type=4", ""} << QList<int>{int(ZvErrors::ModuleTypeMismatch), 0}
            << QStringList{"zv_proto", ""};
    }

    void writeAll()
    {
        QFETCH(int, first);
        QFETCH(QStringList, modules);
        QFETCH(QList<int>, codes);
        QFETCH(QStringList, types);
        QVERIFY(m.start(first, modules));
        m.ctrl->allDevsOpenConnection();
        // Clears the trace so that only the write's commands are counted.
        m.sim.takeTrace();

        XwError err;
        const ZvDeviceOpResults results = m.ctrl->devsWriteCfg(m.devices(), err);
        QCOMPARE(results.size(), modules.size());
        XwError firstError;
        for (int i = 0; i < results.size(); ++i) {
            QCOMPARE(results.at(i).instanceText, m.device(i)->instanceText());
            QCOMPARE(results.at(i).error.code(), codes.at(i));
            QCOMPARE(results.at(i).error.type(), types.at(i));
            // Each module's error is added in device order, successes included.
            firstError.add(results.at(i).error);
        }
        // The overall error must equal that sum of the results.
        QCOMPARE(err, firstError);

        const QString report = ZvDevicesConCtrl::errorReportText(QStringLiteral("Write modules configuration"), results);
        QVERIFY(report.startsWith(QStringLiteral("Operation 'Write modules configuration' complited with errors:\n")));
        // One "Completed Successfully" per module with code 0.
        QCOMPARE(report.count(QStringLiteral("Completed Successfully")), int(codes.count(0)));
        // A module of another kind is not written to at all.
        const QList<QByteArray> trace = m.sim.takeTrace();
        const int written = ZvSimProcess::count(trace, "cmd=0x1010");
        // Modules that receive the command are those that succeed plus those that refuse with code
        // 6. That is 3 for {0, 6, 0}, 2 for {0, NotOpened, 0} and 1 for the other-kind row.
        QCOMPARE(written, int(codes.count(0)) + int(codes.count(6)));
    }

    void operationOverNoModule()
    {
        QVERIFY(m.start(56, {QString()}));
        XwError err;
        // An empty device list gives no results and the NoModuleTakesPart error, not success.
        QVERIFY(m.ctrl->devsWriteCfg({}, err).isEmpty());
        QVERIFY(isError(err, HLErrors::NoModuleTakesPart, HLErrors::type()));
    }

    void readReplacesAndIsUndone()
    {
        QVERIFY(m.start(60, {QString(""), QString("")}));
        // The read goes through the document's undo history.
        HLConfigModificationTracker::instance()->attach(m.doc.get());
        m.ctrl->allDevsOpenConnection();

        HLConfigDevice *device = m.device(0);
        const bool original = channel0(device)->isEnabled();
        // The toggled value is written to the module and then reverted only in the document, so
        // the two differ before the read.
        channel0(device)->setEnabled(!original);
        XwError err;
        m.ctrl->devsWriteCfg({device}, err);
        QVERIFY2(err.isSuccess(), qPrintable(err.text()));
        channel0(device)->setEnabled(original);
        const QJsonObject edited = device->deviceConfig()->toJson();

        const int before = HLConfigModificationTracker::instance()->count();
        const ZvDeviceOpResults results = m.ctrl->devsReadCfg(m.devices(), err);
        QVERIFY2(err.isSuccess(), qPrintable(err.text()));
        QCOMPARE(results.size(), 2);
        // The read brings back the module's toggled value.
        QCOMPARE(channel0(device)->isEnabled(), !original);
        QVERIFY(device->deviceConfig()->toJson() != edited);
        // The whole read is one undo step for both devices.
        QCOMPARE(HLConfigModificationTracker::instance()->count(), before + 1);
        QCOMPARE(HLConfigModificationTracker::instance()->undoText(), QStringLiteral("Undo: Read modules configuration"));

        QVERIFY(HLConfigModificationTracker::instance()->undo());
        // Undo restores the document as it was before the read, including the local revert.
        QCOMPARE(device->deviceConfig()->toJson(), edited);
        // Detaches and clears the shared tracker so that later tests see no history.
        HLConfigModificationTracker::instance()->attach(nullptr);
        HLConfigModificationTracker::instance()->clear();
    }

    void readFailureLeavesEntry()
    {
        // The module's option makes the read fail.
        QVERIFY(m.start(64, {QString("fail=0x1000:5")}));
        m.ctrl->allDevsOpenConnection();
        HLConfigDevice *device = m.device(0);
        channel0(device)->setEnabled(!channel0(device)->isEnabled());
        const QJsonObject before = device->deviceConfig()->toJson();
        XwError err;
        m.ctrl->devsReadCfg(m.devices(), err);
        QVERIFY(err.isError());
        // A failed read must leave the edited entry untouched.
        QCOMPARE(device->deviceConfig()->toJson(), before);
    }

    void resetEndsWithinDeadline()
    {
        // Connected, connected, and one that never answers.
        QVERIFY(m.start(70, {QString(""), QString(""), QString()}, 1000));
        m.ctrl->allDevsOpenConnection();
        // Only two of the three connect; the third never answers.
        QCOMPARE(m.ctrl->connectedDevices().size(), 2);
        m.sim.takeTrace();

        QElapsedTimer timer;
        timer.start();
        XwError err;
        const ZvDeviceOpResults results = m.ctrl->devsReset(m.devices(), err);
        // Pause (300 ms) and reconnection within the open time-out and margin.
        QVERIFY(timer.elapsed() < 300 + 1000 + 2000 + 2000);
        QCOMPARE(results.size(), 3);
        QVERIFY2(results.at(0).error.isSuccess(), qPrintable(results.at(0).error.text()));
        QVERIFY(results.at(1).error.isSuccess());
        // The unreachable module gets NotOpened, and as the only failure it is also the overall
        // error.
        QVERIFY(isError(results.at(2).error, ZvErrors::NotOpened, ZvErrors::protocolType()));
        QVERIFY(isError(err, ZvErrors::NotOpened, ZvErrors::protocolType()));
        // Only the two connected modules receive the reset command.
        QCOMPARE(ZvSimProcess::count(m.sim.takeTrace(), "cmd=0xff00"), 2);
        // Both are connected again before devsReset returns.
        QCOMPARE(ModulesFixture::conState(m.device(0)), int(HLConfigDeviceStateRef::Connected));
        QCOMPARE(ModulesFixture::conState(m.device(1)), int(HLConfigDeviceStateRef::Connected));
    }

    void resetWaitsTheWholeRestartPause()
    {
        // Long enough for a coarse timer, which may end 5 % early.
        constexpr int PauseMs = 3000;
        QVERIFY(m.start(90, {QString("")}));
        // A 3000 ms pause makes a reset that returns early visible in the elapsed time.
        m.ctrl->setResetPauseMs(PauseMs);
        m.ctrl->allDevsOpenConnection();
        QElapsedTimer timer;
        timer.start();
        XwError err;
        m.ctrl->devsReset(m.devices(), err);
        QVERIFY2(err.isSuccess(), qPrintable(err.text()));
        QVERIFY2(timer.elapsed() >= PauseMs, qPrintable(QString::number(timer.elapsed())));
    }

    void bootModeStopsTracking()
    {
        QVERIFY(m.start(74, {QString("")}));
        m.ctrl->allDevsOpenConnection();
        XwError err;
        m.ctrl->devStartBootMode(m.device(0), err);
        QVERIFY2(err.isSuccess(), qPrintable(err.text()));
        // After boot mode the controller stops tracking the module, and its state drops to
        // NoConnection.
        QVERIFY(ModulesFixture::waitForState(m.device(0), HLConfigDeviceStateRef::NoConnection, 2000));

        // Not connected any more: nothing is sent, and that is said.
        XwError again;
        m.ctrl->devStartBootMode(m.device(0), again);
        // Fails with NotOpened of the protocol type.
        QVERIFY(isError(again, ZvErrors::NotOpened, ZvErrors::protocolType()));
    }

    void oneOffJobsKeepPolledModuleConnected()
    {
        QVERIFY(m.start(78, {QString("")}));
        m.ctrl->allDevsOpenConnection();
        HLConfigDevice *device = m.device(0);
        QCOMPARE(ModulesFixture::conState(device), int(HLConfigDeviceStateRef::Connected));

        // Shared result that the task fills in; the serial is the one the fixture gives module 78.
        auto result = QSharedPointer<HLDevCheckConnectionTask::Result>::create();
        HLFinishState check = runOneOff(new HLDevCheckConnectionTask(*device->reference(), nullptr, result),
                                        HLDevCheckConnectionTask::opTypeDescr(), HLDevCheckConnectionTask::opId());
        QVERIFY2(check.error.isSuccess(), qPrintable(check.error.text()));
        QCOMPARE(result->serial, QStringLiteral("SIM-78"));

        auto record = QSharedPointer<ZvModuleIfaceSettingsTask::Record>::create();
        HLFinishState read = runOneOff(new ZvModuleIfaceSettingsReadTask(*device->reference(), record, true, nullptr),
                                       ZvModuleIfaceSettingsReadTask::opTypeDescr(), ZvModuleIfaceSettingsReadTask::opId());
        QVERIFY2(read.error.isSuccess(), qPrintable(read.error.text()));
        QVERIFY(record->filled);

        // Still polled: no error shows up over several live-bit periods.
        QSignalSpy changes(device, &HLConfigDevice::stateRefChanged);
        // Any state change during these 2 s would mean the one-off jobs disturbed polling.
        QTest::qWait(2000);
        QCOMPARE(ModulesFixture::conState(device), int(HLConfigDeviceStateRef::Connected));
        QCOMPARE(changes.count(), 0);
    }

    void checkOfUnreachableModule()
    {
        // No module runs at address 80 in this test.
        const XwMeas::ZvDeviceRefIpAddr ref = ipRef(ModulesFixture::address(80));
        HLFinishState state = runOneOff(new HLDevCheckConnectionTask(ref, nullptr),
                                        HLDevCheckConnectionTask::opTypeDescr(), HLDevCheckConnectionTask::opId());
        QVERIFY(state.error.isError());
    }

    void devsyncListsReachableModules()
    {
        QVERIFY(m.start(88, {QString(""), QString()}));
        ZvConfiguratorDevsync devsync;
        devsync.setDevicesCtl(m.doc->devicesCtl());
        // Zero discovery delay, so the list update arrives within the wait.
        devsync.setDiscoveryDelayMs(0);
        QSignalSpy updated(&devsync, &ZvConfiguratorDevsync::devStateListUpdated);
        devsync.startDevlistRefresh();
        QVERIFY(devsync.isRefreshing());
        // Waits up to 10 s for the first list update.
        QVERIFY(updated.wait(10000));
        QVERIFY(!devsync.isRefreshing());
        const auto states = updated.at(0).at(0).value<QList<QSharedPointer<HLConfigDeviceStateRef>>>();
        QString reachable, failed;
        // Each state is sorted into reachable or failed by its error.
        for (const auto &state : states) {
            QVERIFY(state->ref());
            (state->error().isSuccess() ? reachable : failed) += state->ref()->displayText() + QLatin1Char(';');
        }
        QVERIFY2(reachable.contains(QStringLiteral("127.0.0.88;")), qPrintable(reachable));
        QVERIFY2(failed.contains(QStringLiteral("127.0.0.89;")), qPrintable(failed));
        devsync.closeUnused();
    }

    void openCloseInOneTick()
    {
        QVERIFY(m.start(84, {QString(""), QString("")}));
        // Three open-close pairs with no event processing between them must still end inactive
        // with every device disconnected.
        for (int i = 0; i < 3; ++i) {
            m.ctrl->allDevsOpenConnection();
            m.ctrl->allDevsCloseConnection();
        }
        QVERIFY(!m.ctrl->isActive());
        QCOMPARE(m.ctrl->disconnectedDevices(), m.devices());
    }
};

QTEST_GUILESS_MAIN(TestZvDevicesConCtrl)
#include "tst_zvdevicesconctrl.moc"
