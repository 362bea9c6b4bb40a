// The module simulator as a module: its own checks of the write sequence,
// its state directory, its live bit and several modules in one process.
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

#include "modlink/zvbytes.h"
#include "modlink/zvcrc32.h"
#include "modlink/zverrors.h"
#include "modlink/zvlinkkeys.h"
#include "modlink/zvmodbusconnection.h"
#include "modlink/zvmoduleifacesettings.h"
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

// Plain client sockets, for clients that behave as no link would: silent,
// or slow to send. Closed when the set goes.
struct RawClients
{
    std::vector<int> fds;

    ~RawClients()
    {
        for (int fd : fds)
            ::close(fd);
    }

    // A blocking socket waits up to 5 s for what it reads.
    int connect(quint16 port, bool blocking = true)
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | (blocking ? 0 : SOCK_NONBLOCK), 0);
        if (fd < 0)
            return -1;
        fds.push_back(fd);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 && errno != EINPROGRESS)
            return -1;
        const timeval limit{5, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        return fd;
    }
};

// Reads input registers 1 and 2 as transaction 0x0102, and the head of its
// answer: the header echoed, then 4 bytes of data.
const QByteArray readTwoRequest = QByteArray::fromHex("010200000006ff0400000002");
const QByteArray readTwoAnswerHead = QByteArray::fromHex("010200000007ff0404");
constexpr int readTwoAnswerSize = 13;

QByteArray receive(int fd, int count)
{
    QByteArray bytes;
    char buffer[256];
    while (bytes.size() < count) {
        const ssize_t n = ::recv(fd, buffer, size_t(std::min<qsizetype>(count - bytes.size(), sizeof buffer)), 0);
        if (n <= 0)
            break;
        bytes.append(buffer, n);
    }
    return bytes;
}

int countStarting(const QList<QByteArray> &lines, const QByteArray &prefix)
{
    return int(std::count_if(lines.begin(), lines.end(), [&](const QByteArray &l) { return l.startsWith(prefix); }));
}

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
    void slowClientHoldsUpNobody_data();
    void slowClientHoldsUpNobody();
    void answersPastAThousandIdleClients();
    void silentClientsAreDisconnected();
    void unwritableStateDirFailsCompletion();
    void stopsCleanlyOnSignal();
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

// While one client sends nothing, or sends its request slowly, another is
// answered at once; the slow one is answered too once its request is whole.
void TestZvModSim::slowClientHoldsUpNobody_data()
{
    QTest::addColumn<int>("sentAhead"); // bytes of the slow request sent before the other client starts
    QTest::addColumn<int>("dripMs");    // the rest then a byte at a time this far apart; 0: held back
    QTest::newRow("silent") << 0 << 0;
    QTest::newRow("half a request") << 6 << 0;
    QTest::newRow("a byte at a time") << 1 << 150;
}

void TestZvModSim::slowClientHoldsUpNobody()
{
    QFETCH(int, sentAhead);
    QFETCH(int, dripMs);
    ZvSimProcess sim;
    QVERIFY(sim.start({"127.0.0.1:0,serial=BUSY"}));
    RawClients clients;
    const int slow = clients.connect(sim.port());
    QVERIFY(slow >= 0);
    QCOMPARE(::send(slow, readTwoRequest.constData(), size_t(sentAhead), MSG_NOSIGNAL), ssize_t(sentAhead));
    std::jthread dripper; // joined however the test ends
    if (dripMs > 0) {
        dripper = std::jthread([&] {
            for (int i = sentAhead; i < readTwoRequest.size(); ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(dripMs));
                ::send(slow, readTwoRequest.constData() + i, 1, MSG_NOSIGNAL);
            }
        });
    }

    // Each transaction has far less time than the slow request takes.
    ZvModbusConnection link(ZvLinkKeys::defaults());
    XwError err;
    link.open({QStringLiteral("127.0.0.1"), sim.port(), 500}, err);
    for (int i = 0; i < 5; ++i) {
        ZvModuleInfoBlock block;
        link.readModuleInfoBlock(block, err);
        QVERIFY2(err.isSuccess(), qPrintable(QStringLiteral("transaction %1: %2").arg(i).arg(err.text())));
        QCOMPARE(block.serial, QStringLiteral("BUSY"));
    }

    if (dripper.joinable())
        dripper.join();
    else
        ::send(slow, readTwoRequest.constData() + sentAhead, size_t(readTwoRequest.size() - sentAhead), MSG_NOSIGNAL);
    const QByteArray answer = receive(slow, readTwoAnswerSize);
    QCOMPARE(answer.left(readTwoAnswerHead.size()), readTwoAnswerHead);
    QCOMPARE(answer.size(), readTwoAnswerSize);
}

// More idle clients than select() could watch, and one more still gets
// its answers.
void TestZvModSim::answersPastAThousandIdleClients()
{
    constexpr int idleCount = 1100;
    rlimit limit{};
    QVERIFY(getrlimit(RLIMIT_NOFILE, &limit) == 0);
    limit.rlim_cur = limit.rlim_max;
    QVERIFY(setrlimit(RLIMIT_NOFILE, &limit) == 0);
    QVERIFY2(limit.rlim_cur >= idleCount + 100, "too few file descriptors allowed for this test");

    ZvSimProcess sim;
    QVERIFY(sim.start({"127.0.0.1:0,serial=CROWD"}));
    // Connected first: the library watches its socket with select(), so
    // this side needs a descriptor below FD_SETSIZE.
    ZvModbusConnection link(ZvLinkKeys::defaults());
    XwError err;
    link.open({QStringLiteral("127.0.0.1"), sim.port(), 2000}, err);
    RawClients clients;
    for (int i = 0; i < idleCount; ++i)
        QVERIFY(clients.connect(sim.port(), false) >= 0);
    QList<QByteArray> trace;
    QTRY_COMPARE_WITH_TIMEOUT((trace += sim.takeTrace(), countStarting(trace, "connect ")), idleCount + 1, 20000);

    ZvModuleInfoBlock block;
    link.readModuleInfoBlock(block, err);
    QVERIFY2(err.isSuccess(), qPrintable(err.text()));
    QCOMPARE(block.serial, QStringLiteral("CROWD"));
    // And the idle ones are still there, answered in their turn.
    const int last = clients.fds.back();
    QVERIFY(::send(last, readTwoRequest.constData(), size_t(readTwoRequest.size()), MSG_NOSIGNAL) > 0);
    QTRY_COMPARE(ZvSimProcess::count(trace += sim.takeTrace(), "fc=4 addr=0 count=2"), 1);
}

// A client silent for the idle time-out is disconnected; one that keeps
// talking stays, however long it stays.
void TestZvModSim::silentClientsAreDisconnected()
{
    ZvSimProcess sim;
    QVERIFY(sim.start({"127.0.0.1:0"}, {"--idle-timeout", "400"}));
    RawClients clients;
    const int silent = clients.connect(sim.port());
    const int halfSent = clients.connect(sim.port());
    QCOMPARE(::send(halfSent, readTwoRequest.constData(), 5, MSG_NOSIGNAL), ssize_t(5));
    ZvModbusConnection link(ZvLinkKeys::defaults());
    XwError err;
    link.open({QStringLiteral("127.0.0.1"), sim.port(), 2000}, err);
    for (int i = 0; i < 8; ++i) { // three times the time-out
        quint16 reg = 0;
        link.readInputRegisters(ZvProto::ErrorRegister, 1, &reg, err);
        QVERIFY2(err.isSuccess(), qPrintable(QStringLiteral("transaction %1: %2").arg(i).arg(err.text())));
        QTest::qWait(150);
    }
    char byte = 0;
    QCOMPARE(::recv(silent, &byte, 1, 0), ssize_t(0)); // closed by the simulator
    QCOMPARE(::recv(halfSent, &byte, 1, 0), ssize_t(0));
    QCOMPARE(ZvSimProcess::count(sim.takeTrace(), "idle "), 2);
}

// A completion the state directory will not keep is refused with the
// module's flash write error, and the module keeps what it had.
void TestZvModSim::unwritableStateDirFailsCompletion()
{
    QTemporaryDir dir;
    // A file where the directory should be: nothing can be saved in it,
    // whoever runs the test.
    const QString state = dir.filePath("state");
    QFile file(state);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    ZvSimProcess sim;
    QVERIFY(sim.start({"127.0.0.1:0,serial=RO,name=before"}, {"--state-dir", state}));
    ZvModbusConnection link(ZvLinkKeys::defaults());
    XwError err;
    link.open({QStringLiteral("127.0.0.1"), sim.port(), 2000}, err);

    link.writeConfigImage(QByteArray(300, 'c'), err);
    QCOMPARE(err.type(), QStringLiteral("zv_dev"));
    QCOMPARE(err.code(), 6);
    QCOMPARE(err.text(), QStringLiteral("Device error: Flash write error"));
    QCOMPARE(ZvSimProcess::count(sim.takeTrace(), "cmd=0x1020 seq=6 len=2 status=3 error=6"), 1);
    XwError readErr;
    QByteArray image;
    link.readConfigImage(image, readErr);
    QCOMPARE(readErr.code(), int(XwMeas::ZvErrors::NoValidConfig));

    ZvModuleIfaceSettings settings;
    XwError ifaceErr;
    QVERIFY(link.readIfaceSettings(settings, ifaceErr));
    settings.instName = QStringLiteral("after");
    link.writeIfaceSettings(settings, ifaceErr);
    QCOMPARE(ifaceErr.type(), QStringLiteral("zv_dev"));
    QCOMPARE(ifaceErr.code(), 6);
    ifaceErr.clear();
    QVERIFY(link.readIfaceSettings(settings, ifaceErr));
    QCOMPARE(settings.instName, QStringLiteral("before"));
}

// Told to stop, the simulator ends by itself, with connected clients and an
// answer still going out.
void TestZvModSim::stopsCleanlyOnSignal()
{
    ZvSimProcess sim;
    QVERIFY(sim.start({"127.0.0.1:0", "127.0.0.1:0,drip=200"}));
    ZvModbusConnection link(ZvLinkKeys::defaults());
    XwError err;
    link.open({QStringLiteral("127.0.0.1"), sim.port(0), 2000}, err);
    quint16 reg = 0;
    link.readInputRegisters(ZvProto::ErrorRegister, 1, &reg, err);
    QVERIFY(err.isSuccess());
    RawClients clients;
    const int dripped = clients.connect(sim.port(1));
    QVERIFY(::send(dripped, readTwoRequest.constData(), size_t(readTwoRequest.size()), MSG_NOSIGNAL) > 0);
    QCOMPARE(receive(dripped, 1).size(), 1);
    QVERIFY(sim.terminate());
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
    QTest::newRow("bad drip") << QStringList{"--module", "127.0.0.1:0,drip=-1"};
    QTest::newRow("bad idle time-out") << QStringList{"--module", "127.0.0.1:0", "--idle-timeout", "-5"};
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
