// The module simulator as a module: its own checks of the write sequence,
// its state directory, its live bit and several modules in one process.
#include <QtTest>

#include "modlink/zvbytes.h"
#include "modlink/zvcrc32.h"
#include "modlink/zverrors.h"
#include "modlink/zvlinkkeys.h"
#include "modlink/zvmodbusconnection.h"
#include "modlink/zvmoduleinfoblock.h"
#include "modlink/zvmodulestatus.h"
#include "modlink/zvproto.h"
#include "zvsimprocess.h"

namespace {

QByteArray frame(std::initializer_list<quint32> u16s, std::initializer_list<quint32> u32s = {},
                 const QByteArray &tail = {})
{
    QByteArray data;
    for (quint32 v : u16s)
        ZvBytes::putU16(data, quint16(v));
    for (quint32 v : u32s)
        ZvBytes::putU32(data, v);
    return data + tail;
}

struct Step
{
    quint16 code;
    QByteArray data;
};

} // namespace

Q_DECLARE_METATYPE(QList<Step>)

class TestZvModSim : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writeSequenceChecks_data();
    void writeSequenceChecks();
    void imageSurvivesRestart();
    void liveBit_data();
    void liveBit();
    void manyModulesInOneProcess();
    void badCommandLine_data();
    void badCommandLine();
};

// Each row: commands that must pass, then one that the module refuses with
// the given code. Write identifier 1 is the first one the module hands out.
void TestZvModSim::writeSequenceChecks_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<int>("code");
    const QByteArray block(10, 'b');
    const quint32 crc = ZvCrc32::of(block);
    const Step start{0x1010, {}};
    const Step write{0x1011, frame({1, 0}, {0}, block)};
    const Step finish{0x1012, frame({1, 0}, {10, crc})};

    QTest::newRow("block before start") << QList<Step>{write} << 50;
    QTest::newRow("wrong identifier") << QList<Step>{start, {0x1011, frame({2, 0}, {0}, block)}} << 52;
    QTest::newRow("block out of order") << QList<Step>{start, {0x1011, frame({1, 0}, {212}, block)}} << 53;
    QTest::newRow("finish too short") << QList<Step>{start, write, {0x1012, frame({1, 0}, {10})}} << 5;
    QTest::newRow("wrong size") << QList<Step>{start, write, {0x1012, frame({1, 0}, {12, crc})}} << 3;
    QTest::newRow("wrong CRC") << QList<Step>{start, write, {0x1012, frame({1, 0}, {10, crc ^ 1})}} << 56;
    QTest::newRow("complete before finish") << QList<Step>{start, write, {0x1021, frame({1})}} << 51;
    QTest::newRow("second step first") << QList<Step>{start, write, finish, {0x1020, frame({1})}} << 1;
    QTest::newRow("iface completion without write") << QList<Step>{{0x1043, {}}} << 1;
    QTest::newRow("iface port 2") << QList<Step>{{0x1040, frame({}, {2})}} << 30;
    QTest::newRow("reset key too short") << QList<Step>{{0xFF00, QByteArray(8, 'k')}} << 5;
    QTest::newRow("unknown command") << QList<Step>{{0x2000, {}}} << 20;
    QTest::newRow("too large")
        << QList<Step>{start, {0x1011, frame({1, 0}, {0}, QByteArray(212, 'x'))}} + [] {
               QList<Step> more;
               for (quint32 offset = 212; offset <= 0x10000; offset += 212)
                   more.append({0x1011, frame({1, 0}, {offset}, QByteArray(212, 'x'))});
               return more;
           }()
        << 54;
}

void TestZvModSim::writeSequenceChecks()
{
    QFETCH(QList<Step>, steps);
    QFETCH(int, code);
    ZvSimProcess sim;
    QVERIFY(sim.start({"127.0.0.1:0"}));
    ZvModbusConnection link(ZvLinkKeys::defaults());
    XwError err;
    link.open({QStringLiteral("127.0.0.1"), sim.port(), 2000}, err);
    for (qsizetype i = 0; i < steps.size(); ++i) {
        QByteArray answer;
        link.execCommand(steps[i].code, steps[i].data, answer, err);
        if (i + 1 < steps.size())
            QVERIFY2(err.isSuccess(), qPrintable(QStringLiteral("step %1: %2").arg(i).arg(err.text())));
    }
    QCOMPARE(err.type(), QStringLiteral("zv_dev"));
    QCOMPARE(err.code(), code);

    // The code stays in the error register until the next command.
    quint16 reg = 0;
    XwError readErr;
    link.readInputRegisters(ZvProto::ErrorRegister, 1, &reg, readErr);
    QCOMPARE(int(reg), code);
}

void TestZvModSim::imageSurvivesRestart()
{
    QTemporaryDir state;
    const QStringList modules{"127.0.0.1:0,serial=A/../../x", "127.0.0.1:0,serial=B"};
    const QStringList options{"--state-dir", state.path()};
    ZvSimProcess sim;
    QVERIFY(sim.start(modules, options));
    const QByteArray imageA(500, 'a');
    {
        ZvModbusConnection link(ZvLinkKeys::defaults());
        XwError err;
        link.open({QStringLiteral("127.0.0.1"), sim.port(0), 2000}, err);
        link.writeConfigImage(imageA, err);
        QVERIFY2(err.isSuccess(), qPrintable(err.text()));
    }
    // The serial names the files, without leaving the directory.
    QCOMPARE(QDir(state.path()).entryList(QDir::Files), QStringList{"A_______x.image"});

    sim.stop();
    QVERIFY(sim.start(modules, options));
    for (int i = 0; i < 2; ++i) {
        ZvModbusConnection link(ZvLinkKeys::defaults());
        XwError err;
        link.open({QStringLiteral("127.0.0.1"), sim.port(i), 2000}, err);
        QByteArray image;
        link.readConfigImage(image, err);
        if (i == 0) {
            QVERIFY2(err.isSuccess(), qPrintable(err.text()));
            QCOMPARE(image, imageA);
        } else {
            QCOMPARE(err.code(), int(XwMeas::ZvErrors::NoValidConfig));
        }
    }
}

void TestZvModSim::liveBit_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<bool>("changes");
    QTest::newRow("running") << QString() << true;
    QTest::newRow("frozen") << ",frozen-live" << false;
}

void TestZvModSim::liveBit()
{
    QFETCH(QString, options);
    QFETCH(bool, changes);
    ZvSimProcess sim;
    QVERIFY(sim.start({"127.0.0.1:0" + options}));
    ZvModbusConnection link(ZvLinkKeys::defaults());
    XwError err;
    link.open({QStringLiteral("127.0.0.1"), sim.port(), 2000}, err);
    QSet<bool> seen;
    for (int i = 0; i < 13; ++i) { // 1.2 s: over two periods of the module
        auto status = link.readStatus(err);
        QVERIFY(status);
        seen.insert(status->liveBit);
        QTest::qWait(100);
    }
    QCOMPARE(seen.size() == 2, changes);
}

void TestZvModSim::manyModulesInOneProcess()
{
    QStringList modules;
    for (int i = 0; i < 8; ++i)
        modules << QStringLiteral("127.0.0.1:0,type=%1,serial=M%2").arg(2 + i % 5).arg(i);
    ZvSimProcess sim;
    QVERIFY(sim.start(modules));
    for (int i = 0; i < 8; ++i) {
        ZvModbusConnection link(ZvLinkKeys::defaults());
        XwError err;
        link.open({QStringLiteral("127.0.0.1"), sim.port(i), 2000}, err);
        ZvModuleInfoBlock block;
        QVERIFY(link.readModuleInfoBlock(block, err));
        QCOMPARE(block.serial, QStringLiteral("M%1").arg(i));
        QCOMPARE(int(block.typeCode), 2 + i % 5);
    }
}

void TestZvModSim::badCommandLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no module") << QStringList{};
    QTest::newRow("no port") << QStringList{"--module", "127.0.0.1"};
    QTest::newRow("not IPv4") << QStringList{"--module", "localhost:0"};
    QTest::newRow("unknown option") << QStringList{"--module", "127.0.0.1:0,colour=red"};
    QTest::newRow("bad fail pair") << QStringList{"--module", "127.0.0.1:0,fail=0x1000"};
    QTest::newRow("bad latency") << QStringList{"--module", "127.0.0.1:0,latency=soon"};
    QTest::newRow("bad key") << QStringList{"--module", "127.0.0.1:0", "--reset-key", "abcd"};
}

void TestZvModSim::badCommandLine()
{
    QFETCH(QStringList, args);
    QProcess process;
    process.start(ZvSimProcess::path(), args);
    QVERIFY(process.waitForFinished(5000));
    QCOMPARE(process.exitCode(), 2);
    QVERIFY(!process.readAllStandardError().isEmpty());
}

QTEST_GUILESS_MAIN(TestZvModSim)
#include "tst_zvmodsim.moc"
