// zvctl's configuration commands: read-config and write-config against the
// module simulator, encode and decode offline.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/modlink/zvsimprocess.h"
#include "zvctlrunner.h"

namespace {

// Bytes that are not a JSON object give an empty object, so a command that printed nothing
// compares unequal to a real configuration.
QJsonObject json(const QByteArray &bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A missing or unreadable file reads as empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // QVERIFY returns only from writeAll, so the calling test goes on after a failed open; the
    // failure is still recorded.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The defaults of the simulator's module with channel 1 enabled and named.
QJsonObject edited(QJsonObject config)
{
    // QJsonObject members are values, so each nested level is copied out, edited and written back
    // from the inside out. Editing ch alone would leave config unchanged.
    QJsonObject zv = config.value("Zv").toObject();
    QJsonObject acq = zv.value("Acq").toObject();
    QJsonArray channels = acq.value("Channels").toArray();
    QJsonObject ch = channels.at(1).toObject();
    ch["Enabled"] = true;
    ch["CustomName"] = QStringLiteral("Pump DE \u00e9");
    channels[1] = ch;
    acq["Channels"] = channels;
    zv["Acq"] = acq;
    config["Zv"] = zv;
    return config;
}

} // namespace

class TestZvctlConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The simulator is stopped after every test, so each test starts its own with its own options.
    void cleanup() { m_sim.stop(); }
    void readWithoutStoredConfigGivesDefaults();
    void writeThenRead();
    void writeVerifiesReadBack();
    void shortBlocksAreRefused();
    void writeToModuleThatCannotStore();
    void encodeDecodeOffline();
    void errors_data();
    void errors();

private:
    // Built from the port the simulator reports, since each test starts it with port 0.
    QString target() const { return QStringLiteral("127.0.0.1:%1").arg(m_sim.port()); }
    ZvSimProcess m_sim;
    // One directory is shared by all tests for the object's lifetime; tests that reuse a name such
    // as empty.img write it again first.
    QTemporaryDir m_dir;
};

void TestZvctlConfig::readWithoutStoredConfigGivesDefaults()
{
    QVERIFY(m_sim.start({"127.0.0.1:0"}));
    const ZvctlRun run = runZvctl({"read-config", target()});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    const QJsonObject config = json(run.out);
    QCOMPARE(config.value("DevTypeName").toString(), QStringLiteral("ZV"));
    QCOMPARE(config.value("Zv").toObject().value("Acq").toObject().value("Channels").toArray().size(), 4);
    // The same defaults decode gives for an empty image of that type.
    const QString empty = m_dir.filePath("empty.img");
    // Decoding an empty image of module type 2,0,3,0 must give exactly what the simulator returned
    // when nothing was stored.
    writeAll(empty, {});
    QCOMPARE(json(runZvctl({"decode", "--module-type", "2,0,3,0", empty}).out), config);
}

void TestZvctlConfig::writeThenRead()
{
    QTemporaryDir state;
    // The state directory is where the simulator keeps a written configuration, so the later read
    // sees the edit.
    QVERIFY(m_sim.start({"127.0.0.1:0,serial=CFG"}, {"--state-dir", state.path()}));
    const QJsonObject config = edited(json(runZvctl({"read-config", target()}).out));
    const QString file = m_dir.filePath("edited.zvcfg");
    writeAll(file, QJsonDocument(config).toJson());

    ZvctlRun run = runZvctl({"write-config", target(), file});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject answer = json(run.out);
    // write-config answers with whether the read-back matched and with the image size and
    // checksum.
    QCOMPARE(answer.value("verified").toBool(), true);
    QVERIFY(answer.value("size").toInt() > 0);

    const QString out = m_dir.filePath("back.zvcfg");
    run = runZvctl({"read-config", target(), "-o", out});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject back = json(readAll(out));
    // Missing keys give undefined values and then an empty object, so a wrong structure fails the
    // comparisons below.
    const QJsonObject ch = back["Zv"]["Acq"]["Channels"][1].toObject();
    QCOMPARE(ch.value("CustomName").toString(), QStringLiteral("Pump DE \u00e9"));
    QCOMPARE(ch.value("Enabled").toBool(), true);

    // Offline encoding of the file gives the very image the module holds.
    const QString image = m_dir.filePath("edited.img");
    run = runZvctl({"encode", "--module-type", "2,0,3,0", file, "-o", image});
    QCOMPARE(run.exitCode, 0);
    // The offline image must match write-config's size and checksum, and decoding it must give the
    // configuration read back from the module.
    QCOMPARE(json(run.out).value("size"), answer.value("size"));
    QCOMPARE(json(run.out).value("crc32"), answer.value("crc32"));
    QCOMPARE(json(runZvctl({"decode", "--module-type", "2,0,3,0", image}).out), back);
}

void TestZvctlConfig::writeVerifiesReadBack()
{
    // With this simulator option the test expects the write's check to report a mismatch.
    QVERIFY(m_sim.start({"127.0.0.1:0,corrupt-readback=flip"}));
    const QString file = m_dir.filePath("defaults.zvcfg");
    // Decoding fails with exit 1 while the image file does not exist; once an empty file is
    // written, the same command succeeds.
    QCOMPARE(runZvctl({"decode", "--module-type", "2,0,3,0", m_dir.filePath("none.img"), "-o", file}).exitCode, 1);
    writeAll(m_dir.filePath("none.img"), {});
    QCOMPARE(runZvctl({"decode", "--module-type", "2,0,3,0", m_dir.filePath("none.img"), "-o", file}).exitCode, 0);
    const ZvctlRun run = runZvctl({"write-config", target(), file});
    QCOMPARE(run.exitCode, 1);
    // A failed command prints nothing on stdout, only one error line.
    QVERIFY(run.out.isEmpty());
    QCOMPARE(run.err, QByteArray("error: zv_proto -15: Written configuration check data mismatch\n"));
}

void TestZvctlConfig::shortBlocksAreRefused()
{
    // A module that answers every block read with 5 bytes, whatever was asked.
    QVERIFY(m_sim.start({"127.0.0.1:0,resp-len=0x1001:5"}));
    const QString file = m_dir.filePath("short-defaults.zvcfg");
    writeAll(m_dir.filePath("short-none.img"), {});
    QCOMPARE(runZvctl({"decode", "--module-type", "2,0,3,0", m_dir.filePath("short-none.img"), "-o", file}).exitCode,
             0);
    // Both commands report this message: the write wraps it under code -20, while the read gives
    // it alone under -19.
    const QByteArray blockError = "Configuration block read from device differs in size from the requested one";

    // The module stored the write; only the read-back failed.
    ZvctlRun run = runZvctl({"write-config", target(), file});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(run.err, "error: zv_proto -20: Configuration written but not verified: " + blockError + "\n");

    const QString out = m_dir.filePath("short-read.zvcfg");
    run = runZvctl({"read-config", target(), "-o", out});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(run.err, "error: zv_proto -19: " + blockError + "\n");
    // A failed read must leave no output file behind.
    QVERIFY(!QFile::exists(out));
}

// The module cannot keep the configuration (its state directory is a file):
// the completion fails with its flash write error, and so does the command.
void TestZvctlConfig::writeToModuleThatCannotStore()
{
    const QString state = m_dir.filePath("state-file");
    // A regular file where the simulator expects its state directory.
    writeAll(state, "not a directory");
    QVERIFY(m_sim.start({"127.0.0.1:0"}, {"--state-dir", state}));
    const QString file = m_dir.filePath("unstored.zvcfg");
    writeAll(m_dir.filePath("empty.img"), {});
    QCOMPARE(runZvctl({"decode", "--module-type", "2,0,3,0", m_dir.filePath("empty.img"), "-o", file}).exitCode, 0);
    const ZvctlRun run = runZvctl({"write-config", target(), file});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(run.err, QByteArray("error: zv_dev 6: Device error: Flash write error\n"));
}

void TestZvctlConfig::encodeDecodeOffline()
{
    const QString empty = m_dir.filePath("e.img");
    writeAll(empty, {});
    const QString cfg = m_dir.filePath("rel.zvcfg");
    // Module type 3,0,0,0 goes from an empty image through decode, then back through encode.
    QCOMPARE(runZvctl({"decode", "--module-type", "3,0,0,0", empty, "-o", cfg}).exitCode, 0);
    const ZvctlRun run = runZvctl({"encode", "--module-type", "3,0,0,0", cfg});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject answer = json(run.out);
    // Without -o, encode puts the image in its JSON answer as hex; its size field must equal the
    // decoded byte count.
    const QByteArray image = QByteArray::fromHex(answer.value("image").toString().toLatin1());
    QCOMPARE(answer.value("size").toInt(), image.size());
    QVERIFY(image.endsWith(QByteArray::fromHex("ffff0000")));
    QVERIFY(image.contains(QByteArray::fromHex("00061400"))); // the relay module's relay record
}

void TestZvctlConfig::errors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("content"); // written to FILE first; substituted for "FILE"
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("errStart");
    // Exit code 2 rows are usage errors. errStart is empty for them, which matches any stderr
    // text.
    QTest::newRow("encode without type") << QStringList{"encode", "FILE"} << QByteArray("{}") << 2 << QByteArray();
    QTest::newRow("decode with three codes")
        << QStringList{"decode", "--module-type", "2,0,3", "FILE"} << QByteArray() << 2 << QByteArray();
    QTest::newRow("unknown module type")
        << QStringList{"encode", "--module-type", "99,0,0,0", "FILE"} << QByteArray("{}") << 2 << QByteArray();
    QTest::newRow("no such file") << QStringList{"encode", "--module-type", "2,0,3,0", "/nonexistent/x.zvcfg"}
                                  << QByteArray() << 1 << QByteArray("error: zvctl -1: Cannot read");
    QTest::newRow("not JSON") << QStringList{"encode", "--module-type", "2,0,3,0", "FILE"} << QByteArray("{nope")
                              << 1 << QByteArray("error: zvctl -1:");
    QTest::newRow("another device kind")
        << QStringList{"encode", "--module-type", "2,0,3,0", "FILE"} << QByteArray(R"({"DevTypeName":"AI"})") << 1
        << QByteArray("error: zvctl -1:");
    // A record header followed by 28 zero bytes, which decode must refuse for its size.
    QTest::newRow("short record") << QStringList{"decode", "--module-type", "2,0,3,0", "FILE"}
                                  << QByteArray::fromHex("00021c00") + QByteArray(28, '\0') << 1
                                  << QByteArray("error: zv_proto -12: Invalid read configuration block data size");
    QTest::newRow("measurement of another type")
        << QStringList{"decode", "--module-type", "2,0,3,0", "FILE"}
        << QByteArray::fromHex("00025800" "00000000" "0500") + QByteArray(82, '\0') << 1
        << QByteArray("error: zv_proto -14: Measurements types mismatch on configuration parse");
    // The missing file must be reported with the same message that encode gives for one.
    QTest::newRow("write-config file missing")
        << QStringList{"write-config", "127.0.0.1:1", "/nonexistent/x.zvcfg"} << QByteArray() << 1
        << QByteArray("error: zvctl -1: Cannot read");
}

void TestZvctlConfig::errors()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, content);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, errStart);
    const QString file = m_dir.filePath("input");
    writeAll(file, content);
    // Only an argument that is exactly FILE is replaced, so options and paths that merely contain
    // FILE stay as they are.
    args.replaceInStrings(QRegularExpression("^FILE$"), file);
    const ZvctlRun run = runZvctl(args);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.startsWith(errStart), run.err.constData());
    // A runtime error must be reported on exactly one line.
    if (exitCode == 1)
        QCOMPARE(run.err.count('\n'), 1);
}

QTEST_GUILESS_MAIN(TestZvctlConfig)
#include "tst_zvctl_config.moc"
