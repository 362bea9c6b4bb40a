// zvctl fw-update against simulated modules and the simulated boot utility.
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "firmware/qferroerror.h"
#include "tests/firmware/ferrosimkit.h"
#include "tests/modlink/zvsimprocess.h"
#include "tests/testenvironment.h"
#include "zvctlrunner.h"

// Each test starts fresh simulated modules against the state folder that init creates, runs zvctl
// fw-update on them, and inspects the per-module JSON report. The firmware folder written once in
// initTestCase is shared by every test.
class TestZvctlFwUpdate : public QObject
{
    Q_OBJECT

    static QString address(int n) { return QStringLiteral("127.0.0.%1").arg(n); }

    // Modules on 127.0.0.<first + i>:502 with serial FW-<n>; `options[i]`
    // are further simulator options of module i.
    bool startModules(int first, const QStringList &options)
    {
        // With first 210 and options {"", "type=5"}, this builds two specs: octet 210, port 502,
        // serial FW-210; then octet 211, port 502, serial FW-211 with ",type=5" appended. An empty
        // option adds no comma.
        QStringList modules;
        for (int i = 0; i < options.size(); ++i)
            modules << address(first + i) + QStringLiteral(":502,serial=FW-%1").arg(first + i)
                           + (options[i].isEmpty() ? QString() : QStringLiteral(",") + options[i]);
        // The simulator gets the state folder of the current test, so m_state must already have
        // been created by init when this is called.
        return m_sim.start(modules, {QStringLiteral("--state-dir"), m_state->path()});
    }

    static QJsonObject json(const ZvctlRun &run) { return QJsonDocument::fromJson(run.out).object(); }
    static QJsonObject module(const ZvctlRun &run, int i)
    {
        // Index i follows the order of the targets given to fwUpdate. An index past the end yields
        // an empty object, so the following comparisons fail instead of crashing.
        return json(run).value(QStringLiteral("modules")).toArray().at(i).toObject();
    }

    ZvctlRun fwUpdate(const QStringList &targets, const QStringList &extra)
    {
        QStringList args{QStringLiteral("fw-update")};
        // The caller's targets and options come first, then --post-success-wait 0 on every run;
        // the whole run may take up to 120000 ms.
        args << targets << extra << QStringLiteral("--post-success-wait") << QStringLiteral("0");
        return runZvctl(args, 120000);
    }

    // Lists the *.boot files left in the current state folder; the fully successful update and the
    // run with a missing boot program both expect none.
    QStringList bootMarkers() const { return QDir(m_state->path()).entryList({QStringLiteral("*.boot")}, QDir::Files); }

    // Created in initTestCase and deleted in cleanupTestCase, so the firmware folder it provides
    // serves the whole test case.
    FerroSimKit *m_kit = nullptr;
    // Replaced in init, so every test, and every row of selection, gets a fresh state folder; the
    // old QTemporaryDir removes its folder when destroyed.
    std::unique_ptr<QTemporaryDir> m_state;
    ZvSimProcess m_sim;
    QString m_fwDir;

private Q_SLOTS:
    void initTestCase()
    {
        m_kit = new FerroSimKit;
        ZV_REQUIRE_ENVIRONMENT(m_kit->isReady(), "the simulated boot utility is not built (zvferrosim)");
        m_fwDir = m_kit->path(QStringLiteral("fw"));
        // The newest fitting file is 1.10.0 (numeric parts); 9.0.0 is for
        // another platform, 8.0.0 not main firmware.
        QVERIFY(FerroSimKit::writeFirmware(m_fwDir + QStringLiteral("/a/old-1.2.0.zfw"), "1.2.0"));
        // Folder-based runs must pick this file over old-1.2.0, which is in a different subfolder;
        // comparing as text would rank 1.2.0 above 1.10.0.
        QVERIFY(FerroSimKit::writeFirmware(m_fwDir + QStringLiteral("/b/new-1.10.0.zfw"), "1.10.0"));
        QVERIFY(FerroSimKit::writeFirmware(m_fwDir + QStringLiteral("/other-9.0.0.zfw"), "9.0.0", "XB-900"));
        QVERIFY(FerroSimKit::writeFirmware(m_fwDir + QStringLiteral("/boot-8.0.0.zfw"), "8.0.0", "CB-300", "boot"));
        // A file that is not firmware sits in the scanned folder, so every --fw-dir run must get
        // past it. anUnreadableFileTouchesNoModule passes the same file directly with --file.
        QFile junk(m_fwDir + QStringLiteral("/broken.zfw"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a firmware file");
    }

    void cleanupTestCase() { delete m_kit; }

    void init()
    {
        m_state = std::make_unique<QTemporaryDir>();
        // Tells the simulated boot utility to use the same fresh folder the module simulator gets
        // in startModules.
        FerroSimKit::setStateDir(m_state->path());
        // Clears any injected error a previous test set, such as the one in
        // aFailedRunDoesNotStopTheNextModule.
        FerroSimKit::setFault({});
    }

    // Stops the simulator after every test, so the next test can start modules on port 502 again.
    void cleanup() { m_sim.stop(); }

    void updatesEachModuleWithTheNewestFittingFile()
    {
        QVERIFY(startModules(210, {QString(), QStringLiteral("type=5")}));
        const ZvctlRun run = fwUpdate({address(210), address(211)}, {QStringLiteral("--fw-dir"), m_fwDir});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QCOMPARE(json(run).value(QStringLiteral("updated")).toInt(), 2);
        QCOMPARE(json(run).value(QStringLiteral("failed")).toInt(), 0);
        for (int i = 0; i < 2; ++i) {
            const QJsonObject m = module(run, i);
            // keys() comes back sorted, so this pins the exact set of report fields for each
            // module, error included even when it is null.
            QCOMPARE(QStringList(m.keys()),
                     (QStringList{"error", "file", "fileVersion", "result", "serial", "target", "versionAfter",
                                  "versionBefore"}));
            QCOMPARE(m.value("target").toString(), address(210 + i));
            QCOMPARE(m.value("serial").toString(), QStringLiteral("FW-%1").arg(210 + i));
            QCOMPARE(m.value("versionBefore").toString(), QStringLiteral("1.0.0"));
            QCOMPARE(m.value("file").toString(), QDir(m_fwDir).absoluteFilePath(QStringLiteral("b/new-1.10.0.zfw")));
            QCOMPARE(m.value("fileVersion").toString(), QStringLiteral("1.10.0"));
            QCOMPARE(m.value("result").toString(), QStringLiteral("updated"));
            QVERIFY(m.value("error").isNull());
            QCOMPARE(m.value("versionAfter").toString(), QStringLiteral("1.10.0"));
        }
        // Two successful updates leave no .boot file in the state folder.
        QVERIFY(bootMarkers().isEmpty());
        // The modules run the new version from now on.
        const ZvctlRun info = runZvctl({QStringLiteral("info"), address(211)});
        QCOMPARE(json(info).value(QStringLiteral("firmwareVersion")).toString(), QStringLiteral("1.10.0"));
    }

    void aFailedRunDoesNotStopTheNextModule()
    {
        QVERIFY(startModules(212, {QString(), QString()}));
        // The injected error is limited to serial FW-212, so only the first module fails; the
        // second is still updated afterwards.
        FerroSimKit::setFault("only=FW-212,error-at=30,code=-1005,type=device");
        const ZvctlRun run = fwUpdate({address(212), address(213)}, {QStringLiteral("--fw-dir"), m_fwDir});
        QCOMPARE(run.exitCode, 1);
        // stderr shows the ferro error -1005 as one line, while the module's JSON keeps the same
        // code with type ferro.
        QCOMPARE(run.err.trimmed(), QByteArray("error: ferro -1005: Device error (-1005): Flash memory write error"));
        const QJsonObject first = module(run, 0);
        QCOMPARE(first.value("result").toString(), QStringLiteral("failed"));
        QCOMPARE(first.value("error").toObject().value("code").toInt(), -1005);
        QCOMPARE(first.value("error").toObject().value("type").toString(), QStringLiteral("ferro"));
        // Switched, so reconnected; still on the old firmware.
        QCOMPARE(first.value("versionAfter").toString(), QStringLiteral("1.0.0"));
        QCOMPARE(module(run, 1).value("result").toString(), QStringLiteral("updated"));
        QCOMPARE(module(run, 1).value("versionAfter").toString(), QStringLiteral("1.10.0"));
        // The totals count one updated and one failed module, and any failure makes the exit code
        // 1.
        QCOMPARE(json(run).value(QStringLiteral("updated")).toInt(), 1);
        QCOMPARE(json(run).value(QStringLiteral("failed")).toInt(), 1);
    }

    void aMissingProgramSwitchesNothing()
    {
        QVERIFY(startModules(214, {QString()}));
        // --ferro names a boot-utility program that does not exist, so the run fails with ferro
        // -30007 and the module is left not-processed.
        const ZvctlRun run =
            fwUpdate({address(214)}, {QStringLiteral("--fw-dir"), m_fwDir, QStringLiteral("--ferro"),
                                      QStringLiteral("no-such-boot-utility")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.err.startsWith("error: ferro -30007: "));
        QCOMPARE(module(run, 0).value("result").toString(), QStringLiteral("not-processed"));
        m_sim.takeTrace();
        QVERIFY(bootMarkers().isEmpty());
        // The trace must show no boot-mode command, so the module was never switched.
        QCOMPARE(ZvSimProcess::count(m_sim.takeTrace(), " boot-mode"), 0);
    }

    void selection_data()
    {
        QTest::addColumn<QString>("moduleVersion");
        QTest::addColumn<QString>("select");
        QTest::addColumn<QString>("result");
        // With select upgradable, a module already on 1.10.0 is not-selected. With all, it is
        // updated even from 2.0, which is newer than the file.
        QTest::newRow("up to date, upgradable") << "1.10.0" << "upgradable" << "not-selected";
        QTest::newRow("up to date, all") << "1.10.0" << "all" << "updated";
        QTest::newRow("newer than the file, all") << "2.0" << "all" << "updated";
    }

    void selection()
    {
        QFETCH(QString, moduleVersion);
        QFETCH(QString, select);
        QFETCH(QString, result);
        QVERIFY(startModules(215, {QStringLiteral("fw=") + moduleVersion}));
        const ZvctlRun run = fwUpdate({address(215)}, {QStringLiteral("--fw-dir"), m_fwDir, QStringLiteral("--select"),
                                                       select});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QCOMPARE(module(run, 0).value("result").toString(), result);
        // versionAfter is filled only for an updated module and is empty for a not-selected one.
        QCOMPARE(module(run, 0).value("versionAfter").toString(),
                 result == QLatin1String("updated") ? QStringLiteral("1.10.0") : QString());
    }

    void oneFileThatFitsNoModule()
    {
        QVERIFY(startModules(216, {QString()}));
        const ZvctlRun run =
            fwUpdate({address(216)}, {QStringLiteral("--file"), m_fwDir + QStringLiteral("/other-9.0.0.zfw")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(module(run, 0).value("result").toString(), QStringLiteral("no-file"));
        QCOMPARE(module(run, 0).value("file").toString(), QString());
    }

    void aModuleListedTwiceIsUpdatedOnce()
    {
        QVERIFY(startModules(217, {QString()}));
        // The same module, once without and once with its :502 port, is handled once: the total is
        // 1 and only one boot-mode command reaches the simulator, while the second entry still
        // reads updated.
        const ZvctlRun run = fwUpdate({address(217), address(217) + QStringLiteral(":502")},
                                      {QStringLiteral("--file"), m_fwDir + QStringLiteral("/a/old-1.2.0.zfw")});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QCOMPARE(json(run).value(QStringLiteral("updated")).toInt(), 1);
        QCOMPARE(module(run, 1).value("result").toString(), QStringLiteral("updated"));
        QCOMPARE(ZvSimProcess::count(m_sim.takeTrace(), " boot-mode"), 1);
    }

    void aModuleThatStaysInBootModeFails()
    {
        // With the boot-stuck simulator option, the run must fail with QFerroError::NotUpdated as
        // the module's error code.
        QVERIFY(startModules(218, {QStringLiteral("boot-stuck")}));
        const ZvctlRun run = fwUpdate({address(218)}, {QStringLiteral("--fw-dir"), m_fwDir});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(module(run, 0).value("result").toString(), QStringLiteral("failed"));
        // Reconnected, but still on the old firmware.
        QCOMPARE(module(run, 0).value("error").toObject().value("code").toInt(), int(QFerroError::NotUpdated));
        QCOMPARE(module(run, 0).value("versionAfter").toString(), QStringLiteral("1.0.0"));
    }

    void anUnreadableFileTouchesNoModule()
    {
        QVERIFY(startModules(219, {QString()}));
        const ZvctlRun run = fwUpdate({address(219)}, {QStringLiteral("--file"), m_fwDir + QStringLiteral("/broken.zfw")});
        // A file that does not parse stops the run before any module is handled: exit code 1, a
        // ferro-fw-parser error, the module not-processed, and a failed count of 0.
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.err.startsWith("error: ferro-fw-parser "));
        QCOMPARE(module(run, 0).value("result").toString(), QStringLiteral("not-processed"));
        QCOMPARE(json(run).value(QStringLiteral("failed")).toInt(), 0);
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        // Each row must exit 2 with empty stdout: no target, no file source, both --file and
        // --fw-dir, an unknown --select value, or a port other than 502.
        QTest::newRow("no target") << QStringList{"fw-update", "--fw-dir", "/tmp"};
        QTest::newRow("no files") << QStringList{"fw-update", "127.0.0.220"};
        QTest::newRow("file and dir") << QStringList{"fw-update", "127.0.0.220", "--file", "x.zfw", "--fw-dir", "/tmp"};
        QTest::newRow("bad select") << QStringList{"fw-update", "127.0.0.220", "--fw-dir", "/tmp", "--select", "some"};
        QTest::newRow("other port") << QStringList{"fw-update", "127.0.0.220:503", "--fw-dir", "/tmp"};
    }

    void usageErrors()
    {
        QFETCH(QStringList, args);
        const ZvctlRun run = runZvctl(args);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestZvctlFwUpdate)
#include "tst_zvctl_fwupdate.moc"
