// The command protocol against the module simulator over real TCP.
#include <QtTest>

#include "modlink/zverrors.h"
#include "modlink/zvlinkkeys.h"
#include "modlink/zvmodbusconnection.h"
#include "modlink/zvmoduleifacesettings.h"
#include "modlink/zvproto.h"
#include "zvsimprocess.h"

using XwMeas::ZvErrors;

namespace {

// Bytes (i*7+3) & 0xFF, so 3, 10, 17 and on; since 7 is odd the values repeat only every 256
// bytes, so a block shifted by less than that, such as a swapped 220-byte block, changes the data.
QByteArray pattern(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + 3) & 0xFF);
    return bytes;
}

} // namespace

// Each test brings up its own simulator through start or m_sim, and cleanup drops the link before
// stopping the simulator after every test function.
class TestZvCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void framing_data();
    void framing();
    void oversizedDataSendsNothing();
    void sequenceNumbers();
    void sequenceWraps();
    void imageTransfer_data();
    void imageTransfer();
    void noStoredImage();
    void answerFaults_data();
    void answerFaults();
    void configInfoLength_data();
    void configInfoLength();
    void writeStartTooShort();
    void blockLengthFaults_data();
    void blockLengthFaults();
    void readbackMismatch_data();
    void readbackMismatch();
    void droppedMidWrite();
    void droppedAroundCommit_data();
    void droppedAroundCommit();
    void firstErrorStopsSequence();
    void ifaceSettingsRoundTrip();
    void ifaceShortAnswer();
    void resetAndBootMode();

private:
    bool start(const QString &options = {});
    ZvSimProcess m_sim;
    std::unique_ptr<ZvModbusConnection> m_link;
};

bool TestZvCommands::start(const QString &options)
{
    // Port 0 lets the system choose a free port, which m_sim.port() then gives; any options follow
    // the address after a comma.
    if (!m_sim.start({QStringLiteral("127.0.0.1:0") + (options.isEmpty() ? QString() : QLatin1Char(',') + options)}))
        return false;
    m_link = std::make_unique<ZvModbusConnection>(ZvLinkKeys::defaults());
    XwError err;
    m_link->open({QStringLiteral("127.0.0.1"), m_sim.port(), 2000}, err);
    // Empties the trace gathered so far, so each test's trace begins with its own first command.
    m_sim.takeTrace();
    return err.isSuccess();
}

void TestZvCommands::cleanup()
{
    m_link.reset();
    m_sim.stop();
}

void TestZvCommands::framing_data()
{
    QTest::addColumn<int>("dataSize");
    // Registers written are 8 for the header plus the data rounded up to whole 16-bit registers: 3
    // bytes give 8 + 2 = 10, while 219 and 220 both give 8 + 110 = 118, the largest frame.
    QTest::addColumn<int>("registers");
    QTest::newRow("0") << 0 << 8;
    QTest::newRow("1") << 1 << 9;
    QTest::newRow("2") << 2 << 9;
    QTest::newRow("3") << 3 << 10;
    QTest::newRow("219") << 219 << 118;
    QTest::newRow("220") << 220 << 118;
}

void TestZvCommands::framing()
{
    QFETCH(int, dataSize);
    QFETCH(int, registers);
    // For example, 3 bytes give 10 registers, 20 bytes, and minus the 16-byte header leave 4 bytes
    // received.
    const int received = registers * 2 - 16; // an odd length arrives padded
    QVERIFY(start());
    QByteArray answer = "untouched";
    XwError err;
    // The command is unknown to the module, so only its error comes back while the frame sizes are
    // traced.
    m_link->execCommand(0x7777, pattern(dataSize), answer, err);
    // An unknown command: the module answers status 3, code 20.
    QCOMPARE(err.type(), QStringLiteral("zv_dev"));
    QCOMPARE(err.code(), 20);
    QCOMPARE(answer, QByteArray("untouched"));
    const QList<QByteArray> trace = m_sim.takeTrace();
    QCOMPARE(trace.size(), 1);
    // Function code 23 is the Modbus read/write multiple registers call; read=118 shows each
    // command asks for a full-size answer, and seq=1 is the first command after open.
    QVERIFY2(trace[0].contains(QStringLiteral("fc=23 write=%1 read=118 cmd=0x7777 seq=1 len=%2 ")
                                   .arg(registers).arg(received).toLatin1()),
             trace[0].constData());
}

void TestZvCommands::oversizedDataSendsNothing()
{
    QVERIFY(start());
    QByteArray answer;
    XwError err;
    // 221 bytes, one more than a frame carries, is refused before anything is sent: no transaction
    // takes place and the link is not lost.
    m_link->execCommand(ZvProto::Reset, QByteArray(221, 'x'), answer, err);
    QCOMPARE(err.code(), int(ZvErrors::InvalidCommandRequest));
    QCOMPARE(m_link->transactionCount(), 0u);
    QVERIFY(!m_link->isLost());
}

void TestZvCommands::sequenceNumbers()
{
    QVERIFY(start());
    QByteArray answer;
    XwError err;
    for (int i = 0; i < 3; ++i)
        m_link->execCommand(ZvProto::ConfigInfo, {}, answer, err);
    QVERIFY(err.isSuccess());
    // The counter survives close and open.
    m_link->close();
    m_link->open({QStringLiteral("127.0.0.1"), m_sim.port(), 2000}, err);
    m_link->execCommand(ZvProto::ConfigInfo, {}, answer, err);
    QVERIFY(err.isSuccess());
    const QList<QByteArray> trace = m_sim.takeTrace();
    // Four commands give 1, 2, 3 and 4, each once, so reopening did not restart the count at 1.
    QCOMPARE(ZvSimProcess::count(trace, "seq=1 "), 1);
    QCOMPARE(ZvSimProcess::count(trace, "seq=2 "), 1);
    QCOMPARE(ZvSimProcess::count(trace, "seq=3 "), 1);
    QCOMPARE(ZvSimProcess::count(trace, "seq=4 "), 1);
}

void TestZvCommands::sequenceWraps()
{
    // Without the trace: 65536 answered commands are enough to show that
    // the module echoed every number, 0 included, after 65535.
    QProcess process;
    // The simulator is started directly with --module and no trace, and its first output line is
    // read for the chosen port.
    process.start(ZvSimProcess::path(), {"--module", "127.0.0.1:0"});
    QVERIFY(process.waitForStarted());
    QVERIFY(process.waitForReadyRead(5000));
    const QByteArray line = process.readLine();
    // The port is the number after the line's first colon, up to the next space.
    const quint16 port = quint16(line.mid(line.indexOf(':') + 1).split(' ').first().toUInt());
    ZvModbusConnection link(ZvLinkKeys::defaults());
    XwError err;
    link.open({QStringLiteral("127.0.0.1"), port, 2000}, err);
    QByteArray answer;
    // The loop ends at the first error, which the next check then prints.
    for (int i = 0; i < 65536 && err.isSuccess(); ++i)
        link.execCommand(ZvProto::ConfigInfo, {}, answer, err);
    QVERIFY2(err.isSuccess(), qPrintable(err.text()));
    // Numbers 1 to 65535 and then 0 were used, so the last one sent is 0 and the next is 1: zero
    // is not skipped on wrap.
    QCOMPARE(link.sequenceNumber(), quint16(0));
    link.execCommand(ZvProto::ConfigInfo, {}, answer, err);
    QVERIFY(err.isSuccess());
    QCOMPARE(link.sequenceNumber(), quint16(1));
    // This process is not run by m_sim, so it is ended here.
    process.kill();
    process.waitForFinished();
}

void TestZvCommands::imageTransfer_data()
{
    QTest::addColumn<int>("size");
    // Write blocks hold 212 bytes and read blocks 220: 213 needs two write blocks but one read
    // block, 221 two of each, 425 three writes, and 4000 takes 19 of each, since 18 × 212 = 3816
    // and 18 × 220 = 3960.
    QTest::addColumn<int>("writeBlocks");
    QTest::addColumn<int>("readBlocks");
    QTest::newRow("1") << 1 << 1 << 1;
    QTest::newRow("212") << 212 << 1 << 1;
    QTest::newRow("213") << 213 << 2 << 1;
    QTest::newRow("220") << 220 << 2 << 1;
    QTest::newRow("221") << 221 << 2 << 2;
    QTest::newRow("424") << 424 << 2 << 2;
    QTest::newRow("425") << 425 << 3 << 2;
    QTest::newRow("4000") << 4000 << 19 << 19;
}

void TestZvCommands::imageTransfer()
{
    QFETCH(int, size);
    QFETCH(int, writeBlocks);
    QFETCH(int, readBlocks);
    QVERIFY(start());
    const QByteArray image = pattern(size);
    XwError err;
    m_link->writeConfigImageVerified(image, err);
    QVERIFY2(err.isSuccess(), qPrintable(err.text()));
    const QList<QByteArray> trace = m_sim.takeTrace();
    QList<QByteArray> expected{"0x1010"};
    // Start 0x1010, one 0x1011 per write block, 0x1012, 0x1021, the commit 0x1020, then 0x1000 and
    // one 0x1001 per read block as the read-back.
    expected += QList<QByteArray>(writeBlocks, "0x1011");
    expected += {"0x1012", "0x1021", "0x1020", "0x1000"};
    expected += QList<QByteArray>(readBlocks, "0x1001");
    QCOMPARE(ZvSimProcess::commands(trace), expected);
    // One tx line per command, so nothing was sent twice.
    QCOMPARE(ZvSimProcess::count(trace, "tx "), expected.size());

    QByteArray back;
    m_link->readConfigImage(back, err);
    QVERIFY(err.isSuccess());
    QCOMPARE(back, image);
    // A plain read asks for the same number of blocks again.
    QCOMPARE(ZvSimProcess::count(m_sim.takeTrace(), "cmd=0x1001"), readBlocks);
}

void TestZvCommands::noStoredImage()
{
    QVERIFY(start());
    QByteArray image = "untouched";
    XwError err;
    m_link->readConfigImage(image, err);
    // A fresh simulator holds no image, and the read reports that instead of returning empty data.
    QCOMPARE(err.code(), int(ZvErrors::NoValidConfig));
    QCOMPARE(err.text(), QStringLiteral("No valid configuration was detected in module"));
}

void TestZvCommands::answerFaults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // An unknown device code keeps its number with a generic text, while 54 has a message of its
    // own.
    QTest::newRow("status 3, code 55") << "fail=0x1000:55" << "zv_dev" << 55
                                       << "Device error: Unknown error code 55";
    QTest::newRow("status 3, code 54") << "fail=0x1000:54" << "zv_dev" << 54
                                       << "Device error: Operational configuration size is too large";
    // A wrong command echo is a format error even when status 3 carries a code, so the echo check
    // prevails over the status.
    QTest::newRow("wrong echo, status 2") << "wrong-echo=0x1000" << "zv_proto" << -7
                                          << "Invalid command response format";
    QTest::newRow("wrong echo, status 3") << "wrong-echo,fail=0x1000:55" << "zv_proto" << -7
                                          << "Invalid command response format";
    // Status 1, and status 3 with no code, are both invalid statuses.
    QTest::newRow("status 1") << "status=0x1000:1" << "zv_proto" << -8 << "Invalid command response status";
    QTest::newRow("status 3 without code") << "status=0x1000:3" << "zv_proto" << -8
                                           << "Invalid command response status";
    // A declared answer length above 220 is a format error, however far above.
    QTest::newRow("declared length 221") << "resp-len=0x1000:221" << "zv_proto" << -7
                                         << "Invalid command response format";
    QTest::newRow("declared length 65535") << "resp-len=0x1000:65535" << "zv_proto" << -7
                                           << "Invalid command response format";
}

void TestZvCommands::answerFaults()
{
    QFETCH(QString, fault);
    QFETCH(QString, type);
    QFETCH(int, code);
    QFETCH(QString, text);
    // Every fault hits 0x1000, the first command readConfigImage sends.
    QVERIFY(start(fault));
    QByteArray image = "untouched";
    XwError err;
    m_link->readConfigImage(image, err);
    QCOMPARE(err.type(), type);
    QCOMPARE(err.code(), code);
    QCOMPARE(err.text(), text);
    QCOMPARE(image, QByteArray("untouched"));
    // An answered command leaves the link usable.
    QVERIFY(!m_link->isLost());
}

void TestZvCommands::configInfoLength_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("code");
    // Answers to 0x1000 shorter than 14 bytes are refused; 14 up to the full 220 are accepted and
    // the image reads back.
    QTest::newRow("1") << 1 << int(ZvErrors::InsufficientResponseData);
    QTest::newRow("13") << 13 << int(ZvErrors::InsufficientResponseData);
    QTest::newRow("14") << 14 << 0;
    QTest::newRow("220") << 220 << 0;
}

void TestZvCommands::configInfoLength()
{
    QFETCH(int, length);
    QFETCH(int, code);
    QVERIFY(start(QStringLiteral("resp-len=0x1000:%1").arg(length)));
    XwError err;
    // The unverified write must succeed despite the fault, so only the later read meets it.
    m_link->writeConfigImage(pattern(300), err);
    QVERIFY(err.isSuccess());
    QByteArray image;
    m_link->readConfigImage(image, err);
    QCOMPARE(err.code(), code);
    if (code == 0)
        QCOMPARE(image, pattern(300));
}

void TestZvCommands::writeStartTooShort()
{
    // A one-byte answer to the write start 0x1010 stops the write after that single transaction.
    QVERIFY(start(QStringLiteral("resp-len=0x1010:1")));
    XwError err;
    m_link->writeConfigImage(pattern(10), err);
    QCOMPARE(err.code(), int(ZvErrors::InsufficientResponseData));
    QCOMPARE(ZvSimProcess::count(m_sim.takeTrace(), "tx "), 1);
}

void TestZvCommands::blockLengthFaults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("blocksAsked");
    // 660 bytes take three blocks of 220; a third of that came back as success.
    QTest::newRow("short blocks") << "resp-len=0x1001:73" << 660 << 1;
    QTest::newRow("empty block") << "resp-len=0x1001:0" << 660 << 1;
    // The last of two blocks asks for 80 bytes and gets a full block.
    QTest::newRow("long last block") << "resp-len=0x1001:220" << 300 << 2;
    // Declared 400, stored 300: the second block asks 180 and gets 80.
    QTest::newRow("declared size beyond stored") << "image-size=400" << 300 << 2;
}

void TestZvCommands::blockLengthFaults()
{
    QFETCH(QString, fault);
    QFETCH(int, stored);
    QFETCH(int, blocksAsked);
    QVERIFY(start(fault));
    XwError err;
    m_link->writeConfigImage(pattern(stored), err);
    QVERIFY2(err.isSuccess(), qPrintable(err.text()));
    // The write's trace is dropped so the block count below covers only the read.
    m_sim.takeTrace();

    QByteArray image = "untouched";
    m_link->readConfigImage(image, err);
    QCOMPARE(err.type(), QStringLiteral("zv_proto"));
    QCOMPARE(err.code(), int(ZvErrors::ConfigBlockSizeMismatch));
    QCOMPARE(err.text(), QStringLiteral("Configuration block read from device differs in size from the requested one"));
    QCOMPARE(image, QByteArray("untouched"));
    // Nothing is asked after the first wrong block.
    QCOMPARE(ZvSimProcess::count(m_sim.takeTrace(), "cmd=0x1001"), blocksAsked);
}

void TestZvCommands::readbackMismatch_data()
{
    QTest::addColumn<QString>("mode");
    // The simulator corrupts the read-back by one bit, one byte less or one byte more; each must
    // fail the verification.
    QTest::newRow("one bit") << "flip";
    QTest::newRow("one byte shorter") << "short";
    QTest::newRow("one byte longer") << "long";
}

void TestZvCommands::readbackMismatch()
{
    QFETCH(QString, mode);
    QVERIFY(start(QStringLiteral("corrupt-readback=") + mode));
    XwError err;
    // 440 bytes: three write blocks and two read blocks.
    m_link->writeConfigImageVerified(pattern(440), err);
    QCOMPARE(err.code(), int(ZvErrors::WrittenConfigMismatch));
    QCOMPARE(err.text(), QStringLiteral("Written configuration check data mismatch"));
}

void TestZvCommands::droppedMidWrite()
{
    // The connection drops after three transactions: the start and the first two of the five
    // 212-byte blocks that 1000 bytes need.
    QVERIFY(start(QStringLiteral("drop-after=3")));
    XwError err;
    m_link->writeConfigImageVerified(pattern(1000), err);
    QCOMPARE(err.code(), int(ZvErrors::ConnectionLost));
    QVERIFY(m_link->isLost());
    // Nothing went out after the failure, and the module kept its old state.
    const QList<QByteArray> trace = m_sim.takeTrace();
    QCOMPARE(ZvSimProcess::count(trace, "tx "), 3);
    QCOMPARE(ZvSimProcess::count(trace, "cmd=0x1020"), 0);
}

void TestZvCommands::droppedAroundCommit_data()
{
    // 440 bytes: 0x1010, three 0x1011, 0x1012, 0x1021, 0x1020 (the commit,
    // transaction 7), then the read-back: 0x1000 and two 0x1001.
    QTest::addColumn<int>("dropAfter");
    // committed: whether the drop comes only after the 0x1020 commit has completed.
    QTest::addColumn<bool>("committed");
    // dropAfter counts transactions done before the drop, so 4 loses the fifth, 0x1012.
    QTest::newRow("at 0x1012") << 4 << false;
    QTest::newRow("at 0x1021") << 5 << false;
    QTest::newRow("at 0x1020") << 6 << false;
    // From 7 on the commit went through, and only the read-back is lost.
    QTest::newRow("at 0x1000") << 7 << true;
    QTest::newRow("at first 0x1001") << 8 << true;
    QTest::newRow("at last 0x1001") << 9 << true;
}

void TestZvCommands::droppedAroundCommit()
{
    QFETCH(int, dropAfter);
    QFETCH(bool, committed);
    QVERIFY(start(QStringLiteral("drop-after=%1").arg(dropAfter)));
    XwError err;
    m_link->writeConfigImageVerified(pattern(440), err);
    QCOMPARE(err.type(), QStringLiteral("zv_proto"));
    if (committed) {
        QCOMPARE(err.code(), int(ZvErrors::ConfigWrittenNotVerified));
        QCOMPARE(err.text(), QStringLiteral("Configuration written but not verified: Connection lost"));
    } else {
        QCOMPARE(err.code(), int(ZvErrors::ConnectionLost));
        QCOMPARE(err.text(), QStringLiteral("Connection lost"));
    }

    // The error tells the truth about what the module holds.
    XwError again;
    // The same link is reopened after the loss to read what the module really holds.
    m_link->open({QStringLiteral("127.0.0.1"), m_sim.port(), 2000}, again);
    QByteArray image;
    m_link->readConfigImage(image, again);
    if (committed) {
        QVERIFY2(again.isSuccess(), qPrintable(again.text()));
        QCOMPARE(image, pattern(440));
    } else {
        // No commit took place, so the module has no valid image.
        QCOMPARE(again.code(), int(ZvErrors::NoValidConfig));
    }
}

void TestZvCommands::firstErrorStopsSequence()
{
    // The first 0x1011 is answered with device code 6.
    QVERIFY(start(QStringLiteral("fail=0x1011:6")));
    XwError err;
    m_link->writeConfigImageVerified(pattern(1000), err);
    QCOMPARE(err.type(), QStringLiteral("zv_dev"));
    QCOMPARE(err.code(), 6);
    QCOMPARE(err.text(), QStringLiteral("Device error: Flash write error"));
    const QList<QByteArray> trace = m_sim.takeTrace();
    QCOMPARE(ZvSimProcess::count(trace, "tx "), 2); // start, first block
}

void TestZvCommands::ifaceSettingsRoundTrip()
{
    QTemporaryDir state;
    // The state directory keeps the module's interface settings across the restart below.
    QVERIFY(m_sim.start({"127.0.0.1:0,serial=IF1,name=orig"}, {"--state-dir", state.path()}));
    ZvModbusConnection link(ZvLinkKeys::defaults());
    XwError err;
    link.open({QStringLiteral("127.0.0.1"), m_sim.port(), 2000}, err);
    ZvModuleIfaceSettings s;
    // readIfaceSettings tells through its return value whether settings were read.
    QVERIFY(link.readIfaceSettings(s, err));
    QCOMPARE(s.instName, QStringLiteral("orig"));
    QCOMPARE(s.ipAddr, QHostAddress(QStringLiteral("127.0.0.1")));
    QCOMPARE(s.tcpPort, m_sim.port());

    s.instName = QString(70, QChar(0x00E9)); // cut to 32 whole characters
    s.ipAddr = QHostAddress(QStringLiteral("10.0.0.9"));
    s.ipMask = QHostAddress(QStringLiteral("255.0.0.0"));
    s.ipGate = QHostAddress(QStringLiteral("10.0.0.1"));
    s.autoIpEn = true;
    s.tcpPort = 1502;
    link.writeIfaceSettings(s, err);
    QVERIFY2(err.isSuccess(), qPrintable(err.text()));
    const QList<QByteArray> trace = m_sim.takeTrace();
    // The write goes out as these four commands, in this order.
    QCOMPARE(ZvSimProcess::commands(trace), (QList<QByteArray>{"0x1040", "0x1041", "0x1043", "0x1042"}));
    // The 0x1041 frame carries 88 bytes; the 87-byte answer to 0x1040 in ifaceShortAnswer is one
    // short of that.
    QCOMPARE(ZvSimProcess::count(trace, "cmd=0x1041 seq=2 len=88 status=2"), 1);

    // Kept across a restart of the module.
    const quint16 oldPort = m_sim.port();
    m_sim.stop();
    // Restarted on the old port with the same state directory, the module must report what was
    // written.
    QVERIFY(m_sim.start({QStringLiteral("127.0.0.1:%1,serial=IF1,name=orig").arg(oldPort)},
                        {"--state-dir", state.path()}));
    link.open({QStringLiteral("127.0.0.1"), m_sim.port(), 2000}, err);
    ZvModuleIfaceSettings back;
    QVERIFY(link.readIfaceSettings(back, err));
    // The name as expected after the cut; every other field must come back unchanged.
    s.instName = QString(32, QChar(0x00E9));
    QCOMPARE(back, s);
}

void TestZvCommands::ifaceShortAnswer()
{
    // The settings answer is one byte short of 88.
    QVERIFY(start(QStringLiteral("resp-len=0x1040:87")));
    ZvModuleIfaceSettings s;
    s.instName = QStringLiteral("mine");
    const ZvModuleIfaceSettings before = s;
    XwError err;
    QVERIFY(!m_link->readIfaceSettings(s, err));
    // A short answer returns false without setting an error and leaves the settings untouched.
    QVERIFY(err.isSuccess());
    QCOMPARE(s, before);
}

void TestZvCommands::resetAndBootMode()
{
    QVERIFY(start());
    XwError err;
    m_link->requestBootMode(ZvProto::BootModeRequest, err);
    QVERIFY2(err.isSuccess(), qPrintable(err.text()));
    // Boot mode is asked for with function code 16, a plain multiple-register write, not a framed
    // command.
    QCOMPARE(ZvSimProcess::count(m_sim.takeTrace(), "fc=16 addr=65279 count=5 boot-mode"), 1);

    // In its boot loader the module takes no configuration commands...
    QByteArray answer;
    m_link->execCommand(ZvProto::ConfigInfo, {}, answer, err);
    QCOMPARE(err.code(), 22);
    // ...but a reset, with the right key only.
    ZvModbusConnection wrongKey(ZvLinkKeys{QByteArray(16, '\x01'), ZvLinkKeys::defaults().bootModeKey});
    XwError wrongErr;
    wrongKey.open({QStringLiteral("127.0.0.1"), m_sim.port(), 2000}, wrongErr);
    wrongKey.resetModule(wrongErr);
    QCOMPARE(wrongErr.code(), 1);
    QCOMPARE(wrongErr.type(), QStringLiteral("zv_dev"));

    // err still holds the code 22 failure, so it is cleared before the reset is judged.
    err.clear();
    m_link->resetModule(err);
    QVERIFY2(err.isSuccess(), qPrintable(err.text()));
    m_link->execCommand(ZvProto::ConfigInfo, {}, answer, err);
    QVERIFY(err.isSuccess());

    // A boot-mode request with another code is refused.
    m_link->requestBootMode(81, err);
    QCOMPARE(err.code(), 20);
    QCOMPARE(err.type(), QStringLiteral("zv_dev"));
}

QTEST_GUILESS_MAIN(TestZvCommands)
#include "tst_zvcommands.moc"
