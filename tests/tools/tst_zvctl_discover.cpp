// zvctl discover against modules that the simulator announces.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <csignal>

#include "zvctlrunner.h"

// Checks discover's JSON list against modules the zvmodsim process announces, and its argument
// checking through a data-driven test.
class TestZvctlDiscover : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsAnnouncedModules();
    void usageErrors_data();
    void usageErrors();

private:
    // Linear search by "instanceName"; an empty object means not found, which the retry loop and
    // the final check rely on.
    static QJsonObject find(const QJsonArray &modules, const QString &name)
    {
        for (const QJsonValue &v : modules) {
            if (v.toObject().value(QStringLiteral("instanceName")).toString() == name)
                return v.toObject();
        }
        return {};
    }
};

void TestZvctlDiscover::listsAnnouncedModules()
{
    // Suffixing names and serials with this process's pid keeps modules announced by other runs on
    // the same host from matching.
    const QString tag = QString::number(QCoreApplication::applicationPid());
    const QString rovasName = QStringLiteral("Disc Rovas ") + tag;
    const QString orkaName = QStringLiteral("Disc Orka ") + tag;
    QProcess sim;
    // The simulator binary is found through ZV_BIN_DIR. The first module gives only serial, name
    // and firmware, while the second also gives type 4, mod 1 and sys 1.
    sim.start(QProcessEnvironment::systemEnvironment().value(QStringLiteral("ZV_BIN_DIR")) + QStringLiteral("/zvmodsim"),
              {QStringLiteral("--announce"), QStringLiteral("--module"),
               QStringLiteral("127.0.0.21:0,serial=DR%1,name=%2,fw=2.3.4").arg(tag, rovasName),
               QStringLiteral("--module"),
               QStringLiteral("127.0.0.22:0,type=4,mod=1,sys=1,serial=DO%1,name=%2").arg(tag, orkaName)});
    QVERIFY(sim.waitForStarted(10000));
    QByteArray said;
    // Output is accumulated because "ready" may arrive across several reads; the check retries for
    // up to 10 s.
    QTRY_VERIFY_WITH_TIMEOUT((said += sim.readAllStandardOutput()).contains("ready"), 10000);

    QJsonObject rovas;
    QJsonObject orka;
    // Up to five 2-second discover runs, repeated until both modules are found and the first has
    // an address, since announcements may land in a later run.
    for (int attempt = 0; attempt < 5 && (rovas.isEmpty() || orka.isEmpty() || rovas.value("address").toString().isEmpty()); ++attempt) {
        const ZvctlRun run = runZvctl({QStringLiteral("discover"), QStringLiteral("--seconds"), QStringLiteral("2")});
        QCOMPARE(run.exitCode, 0);
        const QJsonArray modules = QJsonDocument::fromJson(run.out).array();
        rovas = find(modules, rovasName);
        orka = find(modules, orkaName);
    }
    QVERIFY(!rovas.isEmpty());
    QVERIFY(!orka.isEmpty());
    // With no type fields given, the first module is expected as a Rovas-ICP on loopback.
    QCOMPARE(rovas.value("serviceType").toString(), QStringLiteral("_norvel-rovas-mb._tcp"));
    QCOMPARE(rovas.value("serial").toString(), QStringLiteral("DR") + tag);
    QCOMPARE(rovas.value("fwVersion").toString(), QStringLiteral("2.3.4"));
    QCOMPARE(rovas.value("typeName").toString(), QStringLiteral("Rovas-ICP"));
    QCOMPARE(rovas.value("address").toString(), QStringLiteral("127.0.0.21"));
    QCOMPARE(rovas.value("interface").toString(), QStringLiteral("lo"));
    QVERIFY(rovas.value("port").toInt() > 0);
    QVERIFY(rovas.value("hostName").toString().startsWith(QStringLiteral("rovas-")));
    QCOMPARE(orka.value("serviceType").toString(), QStringLiteral("_tq-orka4-mb._tcp"));
    QCOMPARE(orka.value("typeName").toString(), QStringLiteral("ORKA-4 NPS"));
    QCOMPARE(orka.value("devTypeId").toInt(), 4);
    QCOMPARE(orka.value("devModId").toInt(), 1);
    QCOMPARE(orka.value("systemId").toInt(), 1);
    // Every key must be present on the second module's entry, even for fields the simulator was
    // not given.
    for (const char *key : {"instanceName", "hostName", "address", "port", "interface", "serviceType", "serial",
                            "devName", "devType", "devRev", "fwVersion", "hwType", "hwRev", "sysType", "devTypeId",
                            "devModId", "systemId", "typeName"})
        QVERIFY2(orka.contains(QLatin1String(key)), key);

    // Told to stop, the simulator withdraws its modules with goodbyes.
    ::kill(pid_t(sim.processId()), SIGTERM);
    // A normal exit shows the simulator handled SIGTERM itself rather than being killed.
    QVERIFY(sim.waitForFinished(10000));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    const ZvctlRun after = runZvctl({QStringLiteral("discover"), QStringLiteral("--seconds"), QStringLiteral("1.5")});
    QCOMPARE(after.exitCode, 0);
    // The withdrawn module must be absent from a discover run made after the simulator ended.
    QVERIFY(find(QJsonDocument::fromJson(after.out).array(), rovasName).isEmpty());
}

// Each row is an argument set that discover must reject with exit 2.
void TestZvctlDiscover::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("seconds not a number") << QStringList{"discover", "--seconds", "abc"};
    QTest::newRow("seconds zero") << QStringList{"discover", "--seconds", "0"};
    QTest::newRow("unknown interface") << QStringList{"discover", "--interface", "nosuch0"};
    QTest::newRow("argument") << QStringList{"discover", "extra"};
}

void TestZvctlDiscover::usageErrors()
{
    QFETCH(QStringList, args);
    const ZvctlRun run = runZvctl(args);
    QCOMPARE(run.exitCode, 2);
    // A usage error prints no JSON at all.
    QVERIFY(run.out.isEmpty());
}

QTEST_GUILESS_MAIN(TestZvctlDiscover)
#include "tst_zvctl_discover.moc"
