// The module simulator as a module: its own checks of the write sequence,
// its state directory, its live bit, its trace, its faults and several
// modules in one process.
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

// 0 when a connection to the port is accepted, else the error connect() gave.
int connectError(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return errno;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int result = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 ? 0 : errno;
    ::close(fd);
    return result;
}

// Tries to connect every 20 ms until accepted; the time that took, -1 if
// never within `limitMs`.
qint64 msUntilAccepted(quint16 port, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < limitMs) {
        if (connectError(port) == 0)
            return timer.elapsed();
        QTest::qWait(20);
    }
    return -1;
}

int countStarting(const QList<QByteArray> &lines, const QByteArray &prefix)
{
    return int(ZvSimProcess::events(lines, prefix).size());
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
    void traceLinesTellWhenAndWhichConnection();
    void hangTakesRequestsAndNeverAnswers();
    void offlineAfterReset_data();
    void offlineAfterReset();
    void refusesConnectionsWhileComingUp();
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
    QTest::addColumn<bool>("changesAtFirst"); // from a while after the start, for 1.5 s
    QTest::addColumn<bool>("changesLater");   // from 2 s after the first status read, for 1.2 s
    QTest::newRow("running") << QString() << true << true;
    QTest::newRow("frozen") << ",frozen-live" << false << false;
    // The freeze counts from the first read, not from the start: begun at
    // the start it would be over 700 ms into the first window.
    QTest::newRow("frozen for a while") << ",freeze-live-for=2000" << false << true;
}

void TestZvModSim::liveBit()
{
    QFETCH(QString, options);
    QFETCH(bool, changesAtFirst);
    QFETCH(bool, changesLater);
    ZvSimProcess sim;
    QVERIFY(sim.start({"127.0.0.1:0" + options}));
    ZvModbusConnection link(ZvLinkKeys::defaults());
    XwError err;
    link.open({QStringLiteral("127.0.0.1"), sim.port(), 2000}, err);
    QTest::qWait(1200);
    const auto liveBits = [&](int reads) {
        QSet<bool> seen;
        for (int i = 0; i < reads; ++i) {
            auto status = link.readStatus(err);
            if (!status)
                return QSet<bool>{};
            seen.insert(status->liveBit);
            QTest::qWait(100);
        }
        return seen;
    };
    QElapsedTimer sinceFirstRead;
    sinceFirstRead.start();
    const QSet<bool> atFirst = liveBits(16); // over three periods of the module
    QVERIFY2(!atFirst.isEmpty(), qPrintable(err.text()));
    QCOMPARE(atFirst.size() == 2, changesAtFirst);
    QTest::qWait(int(qMax<qint64>(0, 2000 - sinceFirstRead.elapsed())));
    const QSet<bool> later = liveBits(13);
    QVERIFY2(!later.isEmpty(), qPrintable(err.text()));
    QCOMPARE(later.size() == 2, changesLater);
}

// Every trace line says when (ms since the simulator started) and which
// connection; a module's own events name none.
void TestZvModSim::traceLinesTellWhenAndWhichConnection()
{
    QElapsedTimer beforeStart;
    beforeStart.start();
    ZvSimProcess sim;
    QVERIFY(sim.start({"127.0.0.1:0"}));
    QTest::qWait(300);
    ZvModbusConnection first(ZvLinkKeys::defaults());
    ZvModbusConnection second(ZvLinkKeys::defaults());
    XwError err;
    first.open({QStringLiteral("127.0.0.1"), sim.port(), 2000}, err);
    second.open({QStringLiteral("127.0.0.1"), sim.port(), 2000}, err);
    quint16 reg = 0;
    first.readInputRegisters(ZvProto::ErrorRegister, 1, &reg, err);
    ZvModuleInfoBlock block;
    second.readModuleInfoBlock(block, err);
    first.readInputRegisters(ZvProto::ErrorRegister, 1, &reg, err);
    QVERIFY2(err.isSuccess(), qPrintable(err.text()));
    first.close();

    QList<QByteArray> lines;
    QTRY_COMPARE((lines += sim.takeTrace(), countStarting(lines, "disconnect ")), 1);
    const qint64 latest = beforeStart.elapsed();
    qint64 previous = 0;
    for (const QByteArray &line : std::as_const(lines)) {
        ZvSimProcess::TraceLine parsed;
        QVERIFY2(ZvSimProcess::parse(line, parsed), line.constData());
        QVERIFY2(parsed.ms >= previous && parsed.ms <= latest, line.constData());
        QVERIFY2(parsed.connection != "-", line.constData()); // nothing here is the module's own
        previous = parsed.ms;
    }
    const auto connects = ZvSimProcess::events(lines, "connect ");
    QCOMPARE(connects.size(), 2);
    QVERIFY(connects[0].ms >= 300);
    const auto firstReads = ZvSimProcess::events(lines, "tx " + QByteArray::number(sim.port()) + " fc=4 addr=97 count=1");
    const auto infoReads = ZvSimProcess::events(lines, "tx " + QByteArray::number(sim.port()) + " fc=4 addr=0 ");
    QCOMPARE(firstReads.size(), 2);
    QCOMPARE(infoReads.size(), 1);
    QCOMPARE(firstReads[1].connection, firstReads[0].connection);
    QVERIFY(infoReads[0].connection != firstReads[0].connection);
    QCOMPARE((QSet<QByteArray>{connects[0].connection, connects[1].connection}),
             (QSet<QByteArray>{firstReads[0].connection, infoReads[0].connection}));
    QCOMPARE(ZvSimProcess::events(lines, "disconnect ").first().connection, firstReads[0].connection);
}

// A hung module takes requests in and answers none of them, on any
// connection, while it keeps the connections open.
void TestZvModSim::hangTakesRequestsAndNeverAnswers()
{
    ZvSimProcess sim;
    QVERIFY(sim.start({"127.0.0.1:0,hang"}));
    RawClients clients;
    const int raw = clients.connect(sim.port());
    QVERIFY(raw >= 0);
    const timeval shortWait{0, 500000};
    setsockopt(raw, SOL_SOCKET, SO_RCVTIMEO, &shortWait, sizeof shortWait);
    QCOMPARE(::send(raw, readTwoRequest.constData(), size_t(readTwoRequest.size()), MSG_NOSIGNAL),
             ssize_t(readTwoRequest.size()));
    char byte = 0;
    QCOMPARE(::recv(raw, &byte, 1, 0), ssize_t(-1)); // nothing, and not closed either
    QVERIFY(errno == EAGAIN || errno == EWOULDBLOCK);

    ZvModbusConnection link(ZvLinkKeys::defaults());
    XwError err;
    link.open({QStringLiteral("127.0.0.1"), sim.port(), 400}, err);
    QVERIFY2(err.isSuccess(), qPrintable(err.text()));
    QByteArray answer;
    link.execCommand(ZvProto::Reset, ZvLinkKeys::defaults().resetKey, answer, err);
    QVERIFY(err.isError());

    QList<QByteArray> trace;
    QTRY_COMPARE((trace += sim.takeTrace(), ZvSimProcess::count(trace, " hang")), 2);
    QCOMPARE(ZvSimProcess::count(trace, "fc=4 hang"), 1);
    QCOMPARE(ZvSimProcess::count(trace, "fc=23 hang"), 1);
    QCOMPARE(ZvSimProcess::count(trace, "cmd="), 0); // not carried out either
}

void TestZvModSim::offlineAfterReset_data()
{
    QTest::addColumn<QByteArray>("resetKey");
    QTest::addColumn<bool>("restarts");
    QTest::newRow("reset carried out") << ZvLinkKeys::defaults().resetKey << true;
    QTest::newRow("reset refused") << QByteArray(ZvLinkKeys::ResetKeySize, 'x') << false;
}

// After answering a reset the module drops its connections and refuses new
// ones for the time given, then takes them again; a refused reset changes
// nothing.
void TestZvModSim::offlineAfterReset()
{
    QFETCH(QByteArray, resetKey);
    QFETCH(bool, restarts);
    constexpr int offlineMs = 800;
    ZvSimProcess sim;
    QVERIFY(sim.start({QStringLiteral("127.0.0.1:0,offline-after-reset=%1").arg(offlineMs)}));
    RawClients clients;
    const int bystander = clients.connect(sim.port());
    QVERIFY(bystander >= 0);
    ZvModbusConnection link(ZvLinkKeys::defaults());
    XwError err;
    link.open({QStringLiteral("127.0.0.1"), sim.port(), 2000}, err);
    QByteArray answer;
    link.execCommand(ZvProto::Reset, resetKey, answer, err);
    QElapsedTimer sinceAnswer;
    sinceAnswer.start();
    QCOMPARE(err.isSuccess(), restarts); // the answer comes either way

    if (!restarts) {
        QCOMPARE(connectError(sim.port()), 0);
        quint16 reg = 0;
        XwError again;
        link.readInputRegisters(ZvProto::ErrorRegister, 1, &reg, again);
        QVERIFY2(again.isSuccess(), qPrintable(again.text()));
        QCOMPARE(ZvSimProcess::count(sim.takeTrace(), "offline "), 0);
        return;
    }
    char byte = 0;
    QCOMPARE(::recv(bystander, &byte, 1, 0), ssize_t(0)); // dropped
    QCOMPARE(connectError(sim.port()), ECONNREFUSED);
    const qint64 acceptedAfter = msUntilAccepted(sim.port(), offlineMs + 5000);
    QVERIFY2(acceptedAfter >= 0, "never accepted again");
    QVERIFY2(sinceAnswer.elapsed() >= offlineMs - 100, qPrintable(QString::number(sinceAnswer.elapsed())));

    QList<QByteArray> trace;
    QTRY_COMPARE((trace += sim.takeTrace(), countStarting(trace, "online ")), 1);
    const auto offline = ZvSimProcess::events(trace, "offline ");
    const auto online = ZvSimProcess::events(trace, "online ");
    QCOMPARE(offline.size(), 1);
    QCOMPARE(offline[0].event, "offline " + QByteArray::number(sim.port()) + " ms=" + QByteArray::number(offlineMs));
    QCOMPARE(online[0].connection, QByteArray("-"));
    QVERIFY2(online[0].ms - offline[0].ms >= offlineMs, qPrintable(QStringLiteral("%1 ms").arg(online[0].ms - offline[0].ms)));
    // Both connections were dropped, the resetting one named by the offline line.
    const auto resets = ZvSimProcess::events(trace, "tx " + QByteArray::number(sim.port()) + " fc=23");
    QCOMPARE(resets.size(), 1);
    QCOMPARE(offline[0].connection, resets[0].connection);
    const auto disconnects = ZvSimProcess::events(trace, "disconnect ");
    QCOMPARE(std::count_if(disconnects.begin(), disconnects.end(),
                           [&](const ZvSimProcess::TraceLine &l) { return l.ms < online[0].ms; }),
             2);

    // The module is itself again: a new link is answered.
    ZvModbusConnection after(ZvLinkKeys::defaults());
    XwError afterErr;
    after.open({QStringLiteral("127.0.0.1"), sim.port(), 2000}, afterErr);
    ZvModuleInfoBlock block;
    after.readModuleInfoBlock(block, afterErr);
    QVERIFY2(afterErr.isSuccess(), qPrintable(afterErr.text()));
}

// A module that comes up late has its port from the start but refuses
// connections for the time given after "ready"; another module of the same
// process is there at once.
void TestZvModSim::refusesConnectionsWhileComingUp()
{
    constexpr int refuseMs = 700;
    ZvSimProcess sim;
    QVERIFY(sim.start({QStringLiteral("127.0.0.1:0,refuse-for=%1").arg(refuseMs), "127.0.0.1:0"}));
    QElapsedTimer sinceReady;
    sinceReady.start();
    QCOMPARE(connectError(sim.port(1)), 0);
    QCOMPARE(connectError(sim.port(0)), ECONNREFUSED);
    const qint64 acceptedAfter = msUntilAccepted(sim.port(0), refuseMs + 5000);
    QVERIFY2(acceptedAfter >= 0, "never accepted");
    // "ready" is read a little after the refusal has begun.
    QVERIFY2(sinceReady.elapsed() >= refuseMs - 100, qPrintable(QString::number(sinceReady.elapsed())));

    QList<QByteArray> trace;
    QTRY_COMPARE((trace += sim.takeTrace(), countStarting(trace, "online ")), 1);
    const auto online = ZvSimProcess::events(trace, "online ");
    QCOMPARE(online[0].event, "online " + QByteArray::number(sim.port(0)));
    QVERIFY(online[0].ms >= refuseMs);
    ZvModbusConnection link(ZvLinkKeys::defaults());
    XwError err;
    link.open({QStringLiteral("127.0.0.1"), sim.port(0), 2000}, err);
    ZvModuleInfoBlock block;
    link.readModuleInfoBlock(block, err);
    QVERIFY2(err.isSuccess(), qPrintable(err.text()));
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
    QTest::newRow("hang with a value") << QStringList{"--module", "127.0.0.1:0,hang=1"};
    QTest::newRow("offline time missing") << QStringList{"--module", "127.0.0.1:0,offline-after-reset"};
    QTest::newRow("negative refusal") << QStringList{"--module", "127.0.0.1:0,refuse-for=-5"};
    QTest::newRow("bad freeze") << QStringList{"--module", "127.0.0.1:0,freeze-live-for=long"};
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
