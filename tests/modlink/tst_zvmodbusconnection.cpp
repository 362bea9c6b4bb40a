// The Modbus transport against the module simulator over real TCP.
#include <QTcpServer>
#include <QtTest>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

#include "modlink/zverrors.h"
#include "modlink/zvlinkkeys.h"
#include "modlink/zvmodbusconnection.h"
#include "modlink/zvmoduleinfoblock.h"
#include "modlink/zvmodulestatus.h"
#include "modlink/zvproto.h"
#include "xwmeas/zvmoduleinfo.h"
#include "xwmeas/zvmoduletypeinfo.h"
#include "zvsimprocess.h"

using XwMeas::ZvErrors;

namespace {

// Brace order is host, port, time-out in milliseconds, and the default time-out is 3000.
ZvConnectionParams local(quint16 port, quint32 timeoutMs = 3000)
{
    return {QStringLiteral("127.0.0.1"), port, timeoutMs};
}

// A port on which nothing listens.
quint16 closedPort()
{
    // Listening on an unspecified port lets the system pick a free one; the server closes on
    // return, so connects to that port are refused.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

// A peer that takes TCP connections and never says a word: a listening
// socket nobody accepts from. With a backlog of 0 and one connection
// already waiting, the next connect is not even completed.
class SilentListener
{
public:
    explicit SilentListener(bool full)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
        ::listen(m_fd, 0);
        ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&address), &length);
        m_port = ntohs(address.sin_port);
        // The waiting socket must stay open for the listener's lifetime, so only the destructor
        // closes it.
        if (full) {
            m_waiting = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            ::connect(m_waiting, reinterpret_cast<const sockaddr *>(&address), sizeof address);
        }
    }
    ~SilentListener()
    {
        ::close(m_fd);
        if (m_waiting >= 0)
            ::close(m_waiting);
    }
    quint16 port() const { return m_port; }

private:
    int m_fd = -1;
    // -1 means no descriptor, so the destructor closes m_waiting only when the full variant
    // created it.
    int m_waiting = -1;
    quint16 m_port = 0;
};

// Bounds for a time-out on a loaded machine: the time-out itself and
// some time for the machine.
constexpr qint64 Slack = 1500;

} // namespace

class TestZvModbusConnection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void openAndClose();
    void openFailures_data();
    void openFailures();
    void reopenClosesOldConnectionEvenIfConnectFails();
    void primitiveOnClosedConnection();
    void failFastAfterLostTransaction();
    void shortReadIsLost();
    void timeoutIsLost();
    void slowAnswerBoundedByTimeout_data();
    void slowAnswerBoundedByTimeout();
    void silentPeerBoundedByTimeout_data();
    void silentPeerBoundedByTimeout();
    void errorRegisterReplacesError();
    void errorRegisterZeroKeepsError();
    void presentErrorSurvives();
    void registerNumbersAreOneBased();
    void moduleInfoBlock();
    void moduleInfo_data();
    void moduleInfo();
    void concurrentUsers();
    void descriptorGuard_data();
    void descriptorGuard();
    void highDescriptorRefusedNotAborted();
};

void TestZvModbusConnection::openAndClose()
{
    // The simulator address uses port 0, and the port in use is read back through port().
    ZvSimProcess sim;
    QVERIFY(sim.start({"127.0.0.1:0"}));
    ZvModbusConnection link(ZvLinkKeys::defaults());
    QVERIFY(!link.isOpened());
    // close on a link that was never opened must be harmless.
    link.close(); // never opened: nothing happens

    XwError err;
    // open reports its outcome through the XwError argument, not a return value.
    link.open(local(sim.port(), 1500), err);
    QVERIFY2(err.isSuccess(), qPrintable(err.text()));
    QVERIFY(link.isOpened());
    QVERIFY(!link.isLost());
    QCOMPARE(link.host(), QStringLiteral("127.0.0.1"));
    QCOMPARE(link.port(), sim.port());
    QCOMPARE(link.timeoutMs(), 1500u);

    link.close();
    QVERIFY(!link.isOpened());
    quint16 reg = 0;
    // After close, every primitive fails at once with NotOpened.
    link.readInputRegisters(1, 1, &reg, err);
    QCOMPARE(err.code(), int(ZvErrors::NotOpened));
}

void TestZvModbusConnection::openFailures_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("listening");
    QTest::addColumn<int>("code");
    // The library refuses a node name longer than it can hold.
    QTest::newRow("invalid parameters") << QString(2000, QLatin1Char('h')) << false
                                        << int(ZvErrors::InvalidConnectionParams);
    // closedPort gives a port with no listener, so the TCP connect is refused.
    QTest::newRow("refused") << "127.0.0.1" << false << int(ZvErrors::CannotConnect);
}

void TestZvModbusConnection::openFailures()
{
    QFETCH(QString, host);
    QFETCH(int, code);
    ZvModbusConnection link(ZvLinkKeys::defaults());
    XwError err;
    link.open({host, closedPort(), 1000}, err);
    QCOMPARE(err.code(), code);
    QCOMPARE(err.type(), QStringLiteral("zv_proto"));
    QVERIFY(!link.isOpened());
    quint16 reg = 0;
    XwError after;
    link.readInputRegisters(1, 1, &reg, after);
    QCOMPARE(after.code(), int(ZvErrors::NotOpened)); // no context was left behind
}

void TestZvModbusConnection::reopenClosesOldConnectionEvenIfConnectFails()
{
    ZvSimProcess sim;
    QVERIFY(sim.start({"127.0.0.1:0"}));
    ZvModbusConnection link(ZvLinkKeys::defaults());
    XwError err;
    link.open(local(sim.port()), err);
    QVERIFY(err.isSuccess());
    // The simulator trace records exactly one connect for the first open.
    QCOMPARE(ZvSimProcess::count(sim.takeTrace(), "connect "), 1);

    // Opening to a refused port must still drop the connection already held.
    link.open(local(closedPort()), err);
    QCOMPARE(err.code(), int(ZvErrors::CannotConnect));
    QVERIFY(!link.isOpened());
    QList<QByteArray> trace;
    // The disconnect reaches the simulator asynchronously, so QTRY_VERIFY polls it. The comma
    // expression gathers every batch before counting, because each takeTrace call hands back only
    // lines not taken before.
    QTRY_VERIFY((trace += sim.takeTrace(), ZvSimProcess::count(trace, "disconnect ") == 1));
}

void TestZvModbusConnection::primitiveOnClosedConnection()
{
    ZvModbusConnection link(ZvLinkKeys::defaults());
    quint16 regs[2] = {};
    XwError err;
    link.writeRegisters(1, 1, regs, err);
    QCOMPARE(err.code(), int(ZvErrors::NotOpened));
    err.clear();
    link.writeReadRegistersWithStatus(1, 1, regs, 2, 1, regs + 1, err);
    QCOMPARE(err.code(), int(ZvErrors::NotOpened));
    // Calls refused on a closed link must not count as transactions.
    QCOMPARE(link.transactionCount(), 0u);
}

void TestZvModbusConnection::failFastAfterLostTransaction()
{
    ZvSimProcess sim;
    // With drop-after=1 one transaction passes and then the connection drops, as the tx and drop
    // counts below show.
    QVERIFY(sim.start({"127.0.0.1:0,drop-after=1"}));
    ZvModbusConnection link(ZvLinkKeys::defaults());
    XwError err;
    link.open(local(sim.port()), err);
    quint16 reg = 0;
    link.readInputRegisters(1, 1, &reg, err);
    QVERIFY(err.isSuccess());
    link.readInputRegisters(1, 1, &reg, err);
    QCOMPARE(err.code(), int(ZvErrors::ConnectionLost));
    QVERIFY(link.isLost());
    QVERIFY(link.isOpened()); // lost, not closed
    const QList<QByteArray> before = sim.takeTrace();
    QCOMPARE(ZvSimProcess::count(before, "tx "), 1);
    QCOMPARE(ZvSimProcess::count(before, "drop "), 1);

    // Every further primitive fails at once and sends nothing.
    const quint64 sent = link.transactionCount();
    for (int i = 0; i < 3; ++i) {
        XwError again;
        link.readInputRegisters(1, 1, &reg, again);
        QCOMPARE(again.code(), int(ZvErrors::ConnectionLost));
        link.writeReadRegistersWithStatus(0xFE00, 8, &reg, 0xFE80, 1, &reg, again);
        QCOMPARE(again.code(), int(ZvErrors::ConnectionLost));
    }
    // An unchanged transactionCount shows that the lost state stops each call before anything is
    // sent.
    QCOMPARE(link.transactionCount(), sent);
    QCOMPARE(ZvSimProcess::count(sim.takeTrace(), "tx "), 0);

    // Until it is opened again.
    err.clear();
    // Reopening clears the lost state, so the same link works again.
    link.open(local(sim.port()), err);
    link.readInputRegisters(1, 1, &reg, err);
    QVERIFY2(err.isSuccess(), qPrintable(err.text()));
}

void TestZvModbusConnection::shortReadIsLost()
{
    ZvSimProcess sim;
    // With short-read the module returns an incomplete answer to the full info-block read, and the
    // link marks itself lost.
    QVERIFY(sim.start({"127.0.0.1:0,short-read"}));
    ZvModbusConnection link(ZvLinkKeys::defaults());
    XwError err;
    link.open(local(sim.port()), err);
    quint16 regs[ZvProto::InfoRegisterCount];
    link.readInputRegisters(1, ZvProto::InfoRegisterCount, regs, err);
    QCOMPARE(err.code(), int(ZvErrors::ConnectionLost));
    QVERIFY(link.isLost());
    QCOMPARE(ZvSimProcess::count(sim.takeTrace(), " short"), 1);
}

void TestZvModbusConnection::timeoutIsLost()
{
    ZvSimProcess sim;
    QVERIFY(sim.start({"127.0.0.1:0,latency=400"}));
    ZvModbusConnection link(ZvLinkKeys::defaults());
    XwError err;
    // A 100 ms time-out against 400 ms of latency: a time-out also marks the link lost, so later
    // calls fail fast.
    link.open(local(sim.port(), 100), err);
    QVERIFY(err.isSuccess());
    quint16 reg = 0;
    link.readInputRegisters(1, 1, &reg, err);
    QCOMPARE(err.code(), int(ZvErrors::ConnectionLost));
    QVERIFY(link.isLost());
}

// However the answer comes, a transaction ends within the link's time-out.
// The answers here are 118 registers, 245 bytes: at 300 ms a byte they take
// over a minute. A command is a write whose failure asks the module's error
// register: that must not add a second time-out.
void TestZvModbusConnection::slowAnswerBoundedByTimeout_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<bool>("command");
    QTest::addColumn<bool>("answered");
    // At 300 ms a byte the answer cannot finish, so the read must end close to its 1000 ms
    // time-out.
    QTest::newRow("dripping read") << "drip=300" << 1000 << false << false;
    // The failed command write plus its error-register read must still end within this single 2000
    // ms time-out.
    QTest::newRow("dripping command") << "drip=300" << 2000 << true << false;
    // 245 bytes at 2 ms a byte take about 490 ms, well within 3000, so the answer arrives.
    QTest::newRow("dripping within the time-out") << "drip=2" << 3000 << false << true;
}

void TestZvModbusConnection::slowAnswerBoundedByTimeout()
{
    QFETCH(QString, module);
    QFETCH(int, timeoutMs);
    QFETCH(bool, command);
    QFETCH(bool, answered);
    ZvSimProcess sim;
    // Simulator options follow the address, separated by commas.
    QVERIFY(sim.start({"127.0.0.1:0,frozen-live," + module}));
    ZvModbusConnection link(ZvLinkKeys::defaults());
    XwError err;
    link.open(local(sim.port(), quint32(timeoutMs)), err);
    QVERIFY(err.isSuccess());
    QElapsedTimer clock;
    clock.start();
    if (command) {
        QByteArray answer;
        link.execCommand(ZvProto::ConfigInfo, {}, answer, err);
    } else {
        const auto status = link.readStatus(err);
        QCOMPARE(bool(status), answered);
    }
    const qint64 elapsed = clock.elapsed();
    if (answered) {
        QVERIFY2(err.isSuccess(), qPrintable(err.text()));
        return;
    }
    QCOMPARE(err.type(), QStringLiteral("zv_proto"));
    QCOMPARE(err.code(), int(ZvErrors::ConnectionLost));
    // The lower bound shows the full time-out was really waited, not a failure that came early.
    QVERIFY2(elapsed >= timeoutMs - 50, qPrintable(QString::number(elapsed)));
    QVERIFY2(elapsed < timeoutMs + Slack, qPrintable(QString::number(elapsed)));
}

// A peer that never completes the connection, or completes it and never
// answers, holds neither an open nor a transaction past the time-out.
void TestZvModbusConnection::silentPeerBoundedByTimeout_data()
{
    QTest::addColumn<bool>("backlogFull");
    QTest::addColumn<int>("code");
    // With the backlog taken the connect never completes, so open fails with CannotConnect; in the
    // other row the connect completes and the read times out as ConnectionLost.
    QTest::newRow("connection never completed") << true << int(ZvErrors::CannotConnect);
    QTest::newRow("connected, never answering") << false << int(ZvErrors::ConnectionLost);
}

void TestZvModbusConnection::silentPeerBoundedByTimeout()
{
    QFETCH(bool, backlogFull);
    QFETCH(int, code);
    const SilentListener peer(backlogFull);
    ZvModbusConnection link(ZvLinkKeys::defaults());
    XwError err;
    QElapsedTimer clock;
    clock.start();
    link.open(local(peer.port(), 1000), err);
    quint16 reg = 0;
    // When open has failed, err already holds its error, so this read leaves it unchanged; that is
    // why the first row still expects CannotConnect.
    link.readInputRegisters(1, 1, &reg, err);
    const qint64 elapsed = clock.elapsed();
    QCOMPARE(err.code(), code);
    // Open and read together stay within one time-out plus Slack.
    QVERIFY2(elapsed < 1000 + Slack, qPrintable(QString::number(elapsed)));
}

// A refused write is explained by the module's error register: here the
// boot-mode request with a key the module does not know.
void TestZvModbusConnection::errorRegisterReplacesError()
{
    ZvSimProcess sim;
    QVERIFY(sim.start({"127.0.0.1:0"}));
    ZvLinkKeys keys = ZvLinkKeys::defaults();
    keys.bootModeKey = QByteArray(8, '\x55');
    ZvModbusConnection link(keys);
    XwError err;
    link.open(local(sim.port()), err);
    link.requestBootMode(80, err);
    QCOMPARE(err.type(), QStringLiteral("zv_dev"));
    QCOMPARE(err.code(), 1);
    QCOMPARE(err.text(), QStringLiteral("Device error: Invalid control sequence"));
    // The refused write also leaves the link lost, so it must be reopened.
    QVERIFY(link.isLost());
    const QList<QByteArray> trace = sim.takeTrace();
    QCOMPARE(ZvSimProcess::count(trace, "exception error=1"), 1);
    // The follow-up uses Modbus function code 4, read input registers, at wire address 97, which
    // is register 98, one register.
    QCOMPARE(ZvSimProcess::count(trace, "fc=4 addr=97 count=1"), 1);

    // The plain primitive does not ask.
    link.open(local(sim.port()), err = XwError());
    // The plain writeRegisters never reads the error register, so its failure stays the protocol
    // ConnectionLost.
    link.writeRegisters(ZvProto::BootRegister, 5, QList<quint16>(5, 0).constData(), err);
    QCOMPARE(err.code(), int(ZvErrors::ConnectionLost));
    QCOMPARE(ZvSimProcess::count(sim.takeTrace(), "fc=4"), 0);
}

void TestZvModbusConnection::errorRegisterZeroKeepsError()
{
    // Dropped on the write: the follow-up read finds no connection either.
    ZvSimProcess sim;
    // With drop-after=0 the very first transaction, the boot-mode write, is dropped.
    QVERIFY(sim.start({"127.0.0.1:0,drop-after=0"}));
    ZvModbusConnection link(ZvLinkKeys::defaults());
    XwError err;
    link.open(local(sim.port()), err);
    link.requestBootMode(80, err);
    QCOMPARE(err.code(), int(ZvErrors::ConnectionLost));
    // The error-register read fails as well and supplies no device error, so the protocol error
    // stays.
    QCOMPARE(err.type(), QStringLiteral("zv_proto"));
}

void TestZvModbusConnection::presentErrorSurvives()
{
    ZvSimProcess sim;
    QVERIFY(sim.start({"127.0.0.1:0"}));
    ZvModbusConnection link(ZvLinkKeys::defaults());
    XwError err;
    link.open(local(sim.port()), err);
    const XwError earlier(42, QStringLiteral("test"), QStringLiteral("earlier"));
    err = earlier;
    quint16 reg = 0;
    // An error already in err makes both primitives return at once: nothing is sent and err is
    // untouched, so callers can chain calls and check the error once.
    link.readInputRegisters(1, 1, &reg, err);
    link.writeRegistersWithStatus(ZvProto::BootRegister, 1, &reg, err);
    QCOMPARE(err, earlier);
    QCOMPARE(link.transactionCount(), 0u);
    QCOMPARE(ZvSimProcess::count(sim.takeTrace(), "tx "), 0);

    // Also on a closed link: the first failure is the one reported.
    link.close();
    link.readInputRegisters(1, 1, &reg, err);
    QCOMPARE(err, earlier);
    ZvModuleInfoBlock block;
    XwError openErr;
    link.open({QStringLiteral("127.0.0.1"), closedPort(), 1000}, openErr);
    // readModuleInfoBlock after the failed open keeps CannotConnect instead of overwriting it with
    // NotOpened.
    link.readModuleInfoBlock(block, openErr);
    QCOMPARE(openErr.code(), int(ZvErrors::CannotConnect));
}

void TestZvModbusConnection::registerNumbersAreOneBased()
{
    ZvSimProcess sim;
    QVERIFY(sim.start({"127.0.0.1:0"}));
    ZvModbusConnection link(ZvLinkKeys::defaults());
    XwError err;
    link.open(local(sim.port()), err);
    quint16 regs[2];
    link.readInputRegisters(1, 2, regs, err);
    link.readInputRegisters(98, 1, regs, err);
    QVERIFY(err.isSuccess());
    const QList<QByteArray> trace = sim.takeTrace();
    // Register 1 goes out as wire address 0, and register 98 as 97.
    QCOMPARE(ZvSimProcess::count(trace, "fc=4 addr=0 count=2"), 1);
    QCOMPARE(ZvSimProcess::count(trace, "fc=4 addr=97 count=1"), 1);
}

void TestZvModbusConnection::moduleInfoBlock()
{
    ZvSimProcess sim;
    // The serial is 32 characters, enough to fill its field with no terminator left.
    QVERIFY(sim.start({"127.0.0.1:0,type=4,mod=1,rev=7,sys=1,serial=ZV-12345678901234567890123456789,fw=3.2.1"}));
    ZvModbusConnection link(ZvLinkKeys::defaults());
    XwError err;
    link.open(local(sim.port()), err);
    ZvModuleInfoBlock block;
    QVERIFY(link.readModuleInfoBlock(block, err));
    QVERIFY(err.isSuccess());
    QCOMPARE(block.typeCode, quint16(4));
    QCOMPARE(block.modificationCode, quint16(1));
    QCOMPARE(block.revision, quint16(7));
    QCOMPARE(block.systemCode, quint16(1));
    QCOMPARE(block.serial, QStringLiteral("ZV-12345678901234567890123456789")); // 32 bytes, unterminated
    QCOMPARE(block.firmwareVersion, QStringLiteral("3.2.1"));
}

void TestZvModbusConnection::moduleInfo_data()
{
    QTest::addColumn<QString>("codes");
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<QString>("modificationName");
    // In these rows sys=1 switches the name prefix from Rovas to ORKA-4; type, modification and
    // revision choose the rest.
    QTest::newRow("TM-62") << "type=2,mod=0,rev=5,sys=0" << "Rovas-ICP" << "Rovas-TM-62";
    QTest::newRow("ORKA-4 TM-62") << "type=2,mod=0,rev=5,sys=1" << "ORKA-4 ICP" << "ORKA-4 TM-62";
    QTest::newRow("PX-30E, mod 0x101") << "type=4,mod=0x101,rev=0,sys=0" << "Rovas-NPS" << "Rovas-PX-30E";
    // Revision 1 of this type maps to the unknown names.
    QTest::newRow("revision 1: unknown") << "type=2,mod=0,rev=1,sys=0" << "Rovas-Unknown" << "Rovas-UNKNOWN";
}

void TestZvModbusConnection::moduleInfo()
{
    QFETCH(QString, codes);
    QFETCH(QString, typeName);
    QFETCH(QString, modificationName);
    ZvSimProcess sim;
    QVERIFY(sim.start({"127.0.0.1:0,serial=S1,fw=1.2," + codes}));
    ZvModbusConnection link(ZvLinkKeys::defaults());
    XwError err;
    link.open(local(sim.port()), err);
    // readModuleInfo returns a pointer-like result that is false on failure and is dereferenced
    // with ->.
    const auto info = link.readModuleInfo(err);
    QVERIFY(info);
    QCOMPARE(info->type()->typeName(), typeName);
    QCOMPARE(info->type()->modificationName(), modificationName);
    QCOMPARE(info->serial(), QStringLiteral("S1"));
    QCOMPARE(info->firmwareVersion(), QStringLiteral("1.2"));

    link.close();
    QVERIFY(!link.readModuleInfo(err));
    QCOMPARE(err.code(), int(ZvErrors::NotOpened));
}

// One link shared by several threads: the lock keeps every transaction whole.
void TestZvModbusConnection::concurrentUsers()
{
    ZvSimProcess sim;
    QVERIFY(sim.start({"127.0.0.1:0,serial=SHARED"}));
    ZvModbusConnection link(ZvLinkKeys::defaults());
    XwError err;
    link.open(local(sim.port()), err);
    QAtomicInt failures;
    QList<QThread *> threads;
    for (int t = 0; t < 4; ++t) {
        // The lambda captures link and failures by reference; this is safe only because every
        // thread is joined before the function returns.
        threads.append(QThread::create([&] {
            for (int i = 0; i < 50; ++i) {
                XwError e;
                ZvModuleInfoBlock block;
                link.readModuleInfoBlock(block, e);
                QByteArray answer;
                link.execCommand(ZvProto::ConfigInfo, {}, answer, e);
                auto status = link.readStatus(e);
                // Interleaved frames from different threads would show up as an error, a wrong
                // serial or a missing status, so any of these counts as a failure.
                if (e.isError() || block.serial != QLatin1String("SHARED") || !status)
                    failures.fetchAndAddRelaxed(1);
            }
        }));
        threads.last()->start();
    }
    for (QThread *thread : threads) {
        thread->wait();
        delete thread;
    }
    QCOMPARE(failures.loadRelaxed(), 0);
    // 4 threads × 50 iterations give 200 commands; the count of 200 expects one sequence number
    // per execCommand and none skipped or repeated under contention.
    QCOMPARE(link.sequenceNumber(), quint16(200));
}

void TestZvModbusConnection::descriptorGuard_data()
{
    QTest::addColumn<int>("fd");
    QTest::addColumn<bool>("usable");
    QTest::newRow("none") << -1 << false;
    // descriptorUsable accepts 0 through FD_SETSIZE - 1, the range an fd_set can hold, and refuses
    // negative values and anything from FD_SETSIZE up.
    QTest::newRow("first") << 0 << true;
    QTest::newRow("last below the limit") << FD_SETSIZE - 1 << true;
    QTest::newRow("at the limit") << FD_SETSIZE << false;
    QTest::newRow("far beyond") << 5 * FD_SETSIZE << false;
}

void TestZvModbusConnection::descriptorGuard()
{
    QFETCH(int, fd);
    QFETCH(bool, usable);
    QCOMPARE(ZvModbusConnection::descriptorUsable(fd), usable);
}

// With every descriptor below FD_SETSIZE taken, the next socket lands beyond
// what select() can wait on: the open fails cleanly instead of aborting.
void TestZvModbusConnection::highDescriptorRefusedNotAborted()
{
    rlimit limit{};
    QVERIFY(::getrlimit(RLIMIT_NOFILE, &limit) == 0);
    // The process needs room past FD_SETSIZE for the fillers plus the sockets opened afterwards.
    const rlim_t needed = FD_SETSIZE + 64;
    if (limit.rlim_cur < needed) {
        QVERIFY2(limit.rlim_max >= needed, "the hard limit of open files must allow FD_SETSIZE + 64");
        limit.rlim_cur = needed;
        // Only the soft limit is raised, and only up to the hard limit checked above.
        QVERIFY(::setrlimit(RLIMIT_NOFILE, &limit) == 0);
    }
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QList<int> fillers;
    // The guard closes every filler on any exit, including a QVERIFY that returns early.
    const auto release = qScopeGuard([&] {
        for (int fd : std::as_const(fillers))
            ::close(fd);
    });
    for (;;) {
        const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        fillers.append(fd);
        // POSIX open returns the lowest free descriptor, so once a filler reaches FD_SETSIZE - 1
        // every lower descriptor is taken and the next socket lands at FD_SETSIZE or above.
        if (fd >= FD_SETSIZE - 1)
            break;
    }

    ZvModbusConnection link(ZvLinkKeys::defaults());
    XwError err;
    link.open(local(server.serverPort(), 1000), err);
    QCOMPARE(err.code(), int(ZvErrors::CannotConnect));
    QCOMPARE(err.type(), QStringLiteral("zv_proto"));
    // The refusal message includes the FD_SETSIZE limit as a number.
    QVERIFY2(err.text().contains(QString::number(FD_SETSIZE)), qPrintable(err.text()));
    QVERIFY(!link.isOpened());
    // With room below the limit the same link opens.
    for (int i = 0; i < 8; ++i)
        ::close(fillers.takeFirst());
    XwError again;
    link.open(local(server.serverPort(), 1000), again);
    QVERIFY2(again.isSuccess(), qPrintable(again.text()));
    QVERIFY(link.isOpened());
    link.close();
}

QTEST_GUILESS_MAIN(TestZvModbusConnection)
#include "tst_zvmodbusconnection.moc"
