// zvctl's module commands against the module simulator.
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/modlink/zvsimprocess.h"
#include "zvctlrunner.h"

namespace {

// Parses stdout as one JSON object; empty or invalid output gives an empty object, so the caller's
// comparisons then fail.
QJsonObject json(const ZvctlRun &run)
{
    return QJsonDocument::fromJson(run.out).object();
}

quint16 closedPort()
{
    // Listens on a port the system picks and returns it; the server is destroyed on return, so no
    // listener is left on that port for the refused row.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

} // namespace

// Every test starts its own simulator, cleanup stops it, and zvctl runs as a child process through
// runZvctl.
class TestZvctlModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { m_sim.stop(); }

    void info();
    void status();
    void statusOfDrippingModuleEndsAtTimeout();
    void resetAndBootMode();
    void ifaceGetAndSet();
    void ifaceShortAnswerWritesNothing();
    void ifaceSetChecksAddresses_data();
    void ifaceSetChecksAddresses();
    void failures_data();
    void failures();
    void usageErrors_data();
    void usageErrors();

private:
    // Address of simulator module i with the port it chose for its :0 spec, so this is valid only
    // after m_sim.start.
    QString target(int i = 0) const { return QStringLiteral("127.0.0.1:%1").arg(m_sim.port(i)); }
    ZvSimProcess m_sim;
};

void TestZvctlModule::info()
{
    QVERIFY(m_sim.start({"127.0.0.1:0,type=4,mod=1,rev=9,sys=1,serial=SN-42,fw=2.0.3"}));
    const ZvctlRun run = runZvctl({"info", target()});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject info = json(run);
    QCOMPARE(info.value("typeName").toString(), QStringLiteral("ORKA-4 NPS"));
    QCOMPARE(info.value("modificationName").toString(), QStringLiteral("ORKA-4 PX-30E"));
    QCOMPARE(info.value("firmwareDeviceName").toString(), QStringLiteral("ORKA4-PX-30E"));
    QCOMPARE(info.value("platform").toString(), QStringLiteral("CB-300"));
    QCOMPARE(info.value("serial").toString(), QStringLiteral("SN-42"));
    QCOMPARE(info.value("firmwareVersion").toString(), QStringLiteral("2.0.3"));
    // The numeric codes from the simulator spec must come back unchanged under codes.
    const QJsonObject codes = info.value("codes").toObject();
    QCOMPARE(codes.value("system").toInt(), 1);
    QCOMPARE(codes.value("type").toInt(), 4);
    QCOMPARE(codes.value("modification").toInt(), 1);
    QCOMPARE(codes.value("revision").toInt(), 9);
}

void TestZvctlModule::status()
{
    QVERIFY(m_sim.start({"127.0.0.1:0,frozen-live"}));
    const ZvctlRun run = runZvctl({"status", target(), "--timeout", "1000"});
    QCOMPARE(run.exitCode, 0);
    // The output must be exactly this one field.
    QCOMPARE(json(run), (QJsonObject{{"liveBit", 1}}));
}

// A status answer a byte every 300 ms would take over a minute; the time-out
// ends the command.
void TestZvctlModule::statusOfDrippingModuleEndsAtTimeout()
{
    QVERIFY(m_sim.start({"127.0.0.1:0,drip=300"}));
    // The second argument limits the run to 5000 ms; the 1000 ms --timeout must end zvctl well
    // before that, with connection lost.
    const ZvctlRun run = runZvctl({"status", target(), "--timeout", "1000"}, 5000);
    QCOMPARE(run.exitCode, 1); // -1: still running after 5 s
    QCOMPARE(run.err, QByteArray("error: zv_proto -5: Connection lost\n"));
    QVERIFY(run.out.isEmpty());
}

void TestZvctlModule::resetAndBootMode()
{
    QVERIFY(m_sim.start({"127.0.0.1:0"}));
    ZvctlRun run = runZvctl({"boot-mode", target()});
    QCOMPARE(run.exitCode, 0);
    // The simulator trace must show exactly one boot-mode command.
    QCOMPARE(ZvSimProcess::count(m_sim.takeTrace(), "boot-mode"), 1);
    run = runZvctl({"reset", target()});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(json(run), (QJsonObject{{"ok", true}}));
    // reset prints only {"ok":true}, and exactly one matching trace line appears for it.
    QCOMPARE(ZvSimProcess::count(m_sim.takeTrace(), "cmd=0xff00 seq=1 len=16 status=2"), 1);
}

void TestZvctlModule::ifaceGetAndSet()
{
    QTemporaryDir state;
    // A state folder of its own lets settings written by one zvctl run be read back by the next.
    QVERIFY(m_sim.start({"127.0.0.1:0,serial=IFS,name=pump-1"}, {"--state-dir", state.path()}));
    ZvctlRun run = runZvctl({"iface-get", target()});
    QCOMPARE(run.exitCode, 0);
    QJsonObject expected{{"instanceName", "pump-1"},  {"ipAddress", "127.0.0.1"}, {"ipMask", "255.255.255.0"},
                         {"gateway", ""},           {"autoIp", false},          {"tcpPort", m_sim.port()}};
    QCOMPARE(json(run), expected);

    // iface-set prints the full settings after the change, and a later iface-get must show the
    // same.
    run = runZvctl({"iface-set", target(), "--name", "pump-2", "--gateway", "127.0.0.254", "--auto-ip", "on"});
    QCOMPARE(run.exitCode, 0);
    expected["instanceName"] = "pump-2";
    expected["gateway"] = "127.0.0.254";
    expected["autoIp"] = true;
    QCOMPARE(json(run), expected);
    QCOMPARE(json(runZvctl({"iface-get", target()})), expected);

    // An empty --gateway clears it. The iface-get that follows still reaches the simulator through
    // target(), so the new address and port are read back as stored values.
    run = runZvctl({"iface-set", target(), "--gateway", "", "--ip", "10.0.0.5", "--mask", "255.255.0.0",
                    "--tcp-port", "1502", "--auto-ip", "off"});
    QCOMPARE(run.exitCode, 0);
    expected["gateway"] = "";
    expected["ipAddress"] = "10.0.0.5";
    expected["ipMask"] = "255.255.0.0";
    expected["tcpPort"] = 1502;
    expected["autoIp"] = false;
    QCOMPARE(json(runZvctl({"iface-get", target()})), expected);
}

void TestZvctlModule::ifaceShortAnswerWritesNothing()
{
    // The resp-len option shortens one simulator answer; iface-set must then fail with -9 and send
    // no write command.
    QVERIFY(m_sim.start({"127.0.0.1:0,resp-len=0x1040:87"}));
    const ZvctlRun run = runZvctl({"iface-set", target(), "--name", "x"});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, QByteArray("error: zv_proto -9: Insufficient command response data size\n"));
    QCOMPARE(ZvSimProcess::count(m_sim.takeTrace(), "cmd=0x1041"), 0);
}

// Addresses are four decimal octets; settings that leave the module
// unreachable are refused before anything is written.
void TestZvctlModule::ifaceSetChecksAddresses_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("ipAddress");
    QTest::addColumn<QString>("gateway");
    // Exit 0 accepts the setting, 2 refuses malformed input, and 1 refuses a setting that clashes
    // with the module's current ones. ipAddress and gateway are what iface-get must show
    // afterwards.
    QTest::newRow("leading zeros are decimal") << QStringList{"--ip", "010.001.002.003"} << 0 << "10.1.2.3" << "";
    QTest::newRow("three octets") << QStringList{"--ip", "1.2.3"} << 2 << "127.0.0.1" << "";
    QTest::newRow("hex octet") << QStringList{"--ip", "0x7f.0.0.1"} << 2 << "127.0.0.1" << "";
    QTest::newRow("any address") << QStringList{"--ip", "0.0.0.0"} << 2 << "127.0.0.1" << "";
    QTest::newRow("broadcast") << QStringList{"--ip", "255.255.255.255"} << 2 << "127.0.0.1" << "";
    QTest::newRow("multicast") << QStringList{"--ip", "224.0.0.251"} << 2 << "127.0.0.1" << "";
    QTest::newRow("subnet broadcast") << QStringList{"--ip", "127.0.0.255"} << 1 << "127.0.0.1" << "";
    QTest::newRow("holey mask") << QStringList{"--mask", "255.0.255.0"} << 2 << "127.0.0.1" << "";
    QTest::newRow("zero mask") << QStringList{"--mask", "0.0.0.0"} << 2 << "127.0.0.1" << "";
    QTest::newRow("gateway elsewhere") << QStringList{"--gateway", "10.0.0.1"} << 1 << "127.0.0.1" << "";
    QTest::newRow("gateway with new ip")
        << QStringList{"--ip", "10.0.0.5", "--mask", "255.255.0.0", "--gateway", "10.0.200.1"} << 0 << "10.0.0.5"
        << "10.0.200.1";
    // The gateway would be outside the new address's network under the current mask, so nothing is
    // written.
    QTest::newRow("ip leaving its gateway")
        << QStringList{"--ip", "10.0.0.5", "--gateway", "127.0.0.254"} << 1 << "127.0.0.1" << "";
}

void TestZvctlModule::ifaceSetChecksAddresses()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, ipAddress);
    QFETCH(QString, gateway);
    QTemporaryDir state;
    QVERIFY(m_sim.start({"127.0.0.1:0,serial=ADDR"}, {"--state-dir", state.path()}));
    const ZvctlRun run = runZvctl(QStringList{"iface-set", target()} + args);
    QCOMPARE(run.exitCode, exitCode);
    if (exitCode != 0) {
        QVERIFY(!run.err.isEmpty());
        // For a refused row the trace holds no write command; for accepted rows the trace is not
        // checked.
        QCOMPARE(ZvSimProcess::count(m_sim.takeTrace(), "cmd=0x1041"), 0); // nothing written
    }
    // Whatever the outcome, iface-get shows what is stored: the old address for refused rows, the
    // new one for accepted rows.
    const QJsonObject now = json(runZvctl({"iface-get", target()}));
    QCOMPARE(now.value("ipAddress").toString(), ipAddress);
    QCOMPARE(now.value("gateway").toString(), gateway);
}

void TestZvctlModule::failures_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("error");
    // @sim and @closed in the arguments are replaced in failures by the simulator's target and by
    // a port with no listener. An empty module starts no simulator.
    QTest::newRow("refused") << QString() << QStringList{"info", "@closed"}
                             << QByteArray("error: zv_proto -3: Cannot setup connection with device\n");
    QTest::newRow("module error") << "fail=0xff00:21" << QStringList{"reset", "@sim"}
                                  << QByteArray("error: zv_dev 21: Device error: Device not ready to execute "
                                                "specified operation\n");
    // A 100 ms timeout with the latency=600 option ends in the same connection-lost -5 as a
    // dripping answer.
    QTest::newRow("timeout") << "latency=600" << QStringList{"status", "@sim", "--timeout", "100"}
                             << QByteArray("error: zv_proto -5: Connection lost\n");
    QTest::newRow("wrong echo") << "wrong-echo" << QStringList{"iface-get", "@sim"}
                                << QByteArray("error: zv_proto -7: Invalid command response format\n");
    QTest::newRow("dropped") << "drop-after=0" << QStringList{"boot-mode", "@sim"}
                             << QByteArray("error: zv_proto -5: Connection lost\n");
}

void TestZvctlModule::failures()
{
    QFETCH(QString, module);
    QFETCH(QStringList, args);
    QFETCH(QByteArray, error);
    // The refused row starts no simulator, so its arguments must not use @sim.
    if (!module.isEmpty())
        QVERIFY(m_sim.start({"127.0.0.1:0," + module}));
    for (QString &arg : args) {
        if (arg == QLatin1String("@sim"))
            arg = target();
        else if (arg == QLatin1String("@closed"))
            arg = QStringLiteral("127.0.0.1:%1").arg(closedPort());
    }
    // Every failure exits 1 with exactly the given stderr line and nothing on stdout.
    const ZvctlRun run = runZvctl(args);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, error);
    QVERIFY(run.out.isEmpty());
}

void TestZvctlModule::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no target") << QStringList{"info"};
    QTest::newRow("two targets") << QStringList{"status", "a", "b"};
    // A port must be 1 to 65535 and present after the colon; a target must be four decimal octets
    // and neither the any-address nor multicast.
    QTest::newRow("port 0") << QStringList{"info", "127.0.0.1:0"};
    QTest::newRow("port too big") << QStringList{"info", "127.0.0.1:65536"};
    QTest::newRow("empty port") << QStringList{"info", "127.0.0.1:"};
    QTest::newRow("option-like host") << QStringList{"info", "-x:502"};
    QTest::newRow("three-octet target") << QStringList{"info", "127.1:502"};
    QTest::newRow("octal target") << QStringList{"info", "0177.0.0.1"};
    QTest::newRow("hex target") << QStringList{"info", "0x7f000001"};
    QTest::newRow("any-address target") << QStringList{"info", "0.0.0.0"};
    QTest::newRow("multicast target") << QStringList{"status", "239.1.1.1"};
    QTest::newRow("bad timeout") << QStringList{"info", "127.0.0.1", "--timeout", "soon"};
    // --timeout must be a positive number.
    QTest::newRow("zero timeout") << QStringList{"info", "127.0.0.1", "--timeout", "0"};
    QTest::newRow("bad ip") << QStringList{"iface-set", "127.0.0.1", "--ip", "300.1.1.1"};
    QTest::newRow("ipv6 ip") << QStringList{"iface-set", "127.0.0.1", "--ip", "::1"};
    QTest::newRow("bad auto-ip") << QStringList{"iface-set", "127.0.0.1", "--auto-ip", "maybe"};
    QTest::newRow("bad tcp port") << QStringList{"iface-set", "127.0.0.1", "--tcp-port", "0"};
    // iface-set with no setting to change is also a usage error.
    QTest::newRow("nothing to set") << QStringList{"iface-set", "127.0.0.1"};
}

void TestZvctlModule::usageErrors()
{
    QFETCH(QStringList, args);
    const ZvctlRun run = runZvctl(args);
    // Usage errors all exit 2, with a message on stderr and nothing on stdout.
    QCOMPARE(run.exitCode, 2);
    QVERIFY(!run.err.isEmpty());
    QVERIFY(run.out.isEmpty());
}

QTEST_GUILESS_MAIN(TestZvctlModule)
#include "tst_zvctl_module.moc"
