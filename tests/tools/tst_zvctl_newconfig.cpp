/*
 * Tests zvctl new-config, which prints a default module configuration for four comma-separated
 * type codes. loadsBackUnchanged parses the printed JSON, checks its channel and hp counts, then
 * loads it into a ZvModuleConfig of the same type and requires no log messages and identical JSON
 * back. The other tests cover writing with -o, argument errors (exit 2, nothing on standard
 * output) and codes that form no known type (exit 1 with one error line).
 */
#include <QtTest>

#include "xwmeas/log.h"
#include "xwmeas/zvacqconfig.h"
#include "xwmeas/zvconfig.h"
#include "xwmeas/zvmoduleconfig.h"
#include "xwmeas/zvmoduletypes.h"
#include "zvctlrunner.h"

class TestZvctlNewConfig : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadsBackUnchanged_data();
    void loadsBackUnchanged();
    void writesFile();
    void usageErrors_data();
    void usageErrors();
    void unknownModuleType();
};

void TestZvctlNewConfig::loadsBackUnchanged_data()
{
    // Columns: the four codes as given on the command line, the expected length of Zv.Acq.Channels
    // and the expected length of Zv.Dout.hp.
    QTest::addColumn<QString>("codes");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("hp");

    QTest::newRow("TM-62") << "2,0,3,0" << 4 << 0;
    QTest::newRow("NPS") << "4,0,3,0" << 4 << 0;
    // The REL row is expected to have no channels and four hp entries.
    QTest::newRow("REL") << "3,0,0,0" << 0 << 4;
    QTest::newRow("TM-62E") << "2,1,0,0" << 4 << 0;
    // Codes may carry a 0x prefix; the base-0 parse below turns "0x101" into 257.
    QTest::newRow("hexadecimal, ORKA-4") << "0x2,0x101,3,1" << 4 << 0;
}

void TestZvctlNewConfig::loadsBackUnchanged()
{
    QFETCH(QString, codes);
    QFETCH(int, channels);
    QFETCH(int, hp);

    const ZvctlRun run = runZvctl({"new-config", "--module-type", codes});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(run.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(json.value("DevTypeName").toString(), QString("ZV"));
    QCOMPARE(json.value("Zv").toObject().value("Acq").toObject().value("Channels").toArray().size(), channels);
    QCOMPARE(json.value("Zv").toObject().value("Dout").toObject().value("hp").toArray().size(), hp);

    QList<int> c;
    for (const QString &part : codes.split(','))
        c << part.toInt(nullptr, 0);
    XwMeas::ZvModuleConfig config;
    config.setModuleInfo(XwMeas::moduleTypeFor(c[0], c[1], c[2], c[3]));
    // The spy is attached before loadConfig, so any message logged while loading counts against
    // the test.
    QSignalSpy log(XwMeas::Log::instance(), &XwMeas::Log::message);
    config.loadConfig(json);
    QCOMPARE(log.count(), 0);
    // The round trip must reproduce the printed JSON exactly; a default the loader drops or alters
    // would differ here.
    QCOMPARE(config.toJson(), json);
}

void TestZvctlNewConfig::writesFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("new.zvcfg");
    const ZvctlRun run = runZvctl({"new-config", "--module-type", "6,0,0,0", "-o", path});
    QCOMPARE(run.exitCode, 0);
    // With -o, the JSON goes only to the file and standard output stays empty.
    QVERIFY(run.out.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QJsonDocument::fromJson(file.readAll()).object().value("DevTypeName").toString(), QString("ZV"));

    // A missing directory is expected to give exit 1 and a single line starting "error: zvctl ".
    const ZvctlRun bad = runZvctl({"new-config", "--module-type", "6,0,0,0", "-o", dir.filePath("no/such/dir/x")});
    QCOMPARE(bad.exitCode, 1);
    QVERIFY(bad.err.startsWith("error: zvctl "));
    QCOMPARE(bad.err.count('\n'), 1);
}

void TestZvctlNewConfig::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no type") << QStringList{"new-config"};
    QTest::newRow("three codes") << QStringList{"new-config", "--module-type", "2,0,3"};
    QTest::newRow("five codes") << QStringList{"new-config", "--module-type", "2,0,3,0,0"};
    QTest::newRow("not a number") << QStringList{"new-config", "--module-type", "2,x,3,0"};
    // A negative code and an empty field between commas are rejected as bad arguments, not as
    // unknown types.
    QTest::newRow("negative") << QStringList{"new-config", "--module-type", "2,-1,3,0"};
    QTest::newRow("empty code") << QStringList{"new-config", "--module-type", "2,,3,0"};
    QTest::newRow("unknown option") << QStringList{"new-config", "--module-type", "2,0,3,0", "--frob"};
    QTest::newRow("stray argument") << QStringList{"new-config", "--module-type", "2,0,3,0", "extra"};
}

void TestZvctlNewConfig::usageErrors()
{
    QFETCH(QStringList, arguments);
    const ZvctlRun run = runZvctl(arguments);
    // Every bad argument list gives exit 2 with nothing on standard output and a message on
    // standard error.
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY(!run.err.isEmpty());
}

void TestZvctlNewConfig::unknownModuleType()
{
    // Revision 1 of a TM-62 is no registered type.
    const ZvctlRun run = runZvctl({"new-config", "--module-type", "2,0,1,0"});
    // The codes parse, so this is exit 1 rather than 2, with the exact message shown.
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(run.err, QByteArray("error: zvctl -2: No known module type has the codes 2,0,1,0\n"));
}

QTEST_GUILESS_MAIN(TestZvctlNewConfig)
#include "tst_zvctl_newconfig.moc"
