/*
 * Runs zvctl's fw-info command as a child process through runZvctl and checks what it prints. info
 * parses stdout as a JSON object and compares it whole with the expected description of one
 * fixture. errors_data pairs argument lists with an exit code and an expected stderr line, and
 * errors runs each row, requiring empty stdout. Every fixture path is built by source() under the
 * ZV_SOURCE_DIR environment variable.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "zvctlrunner.h"

class TestZvctlFwInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void info();
    void errors_data();
    void errors();

private:
    // source(QString()) returns the fixture folder with a trailing slash, and errors substitutes
    // that for %1 in the expected stderr.
    static QString source(const QString &sub)
    {
        return QProcessEnvironment::systemEnvironment().value("ZV_SOURCE_DIR") + "/tests/firmware/" + sub;
    }
};

void TestZvctlFwInfo::info()
{
    const ZvctlRun run = runZvctl({"fw-info", source("fixtures/valid-rsa3072-sha224.zfw"), "--key",
                                   source("keys/test-gpg-rsa3072-public.pem")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    const QJsonObject expected{
        {"version", "1.4.2"},
        {"versionParts", QJsonArray{1, 4, 2}},
        {"devices", QJsonArray{QJsonObject{{"name", "ZV-AM8"}, {"variant", ""}, {"minRev", -1}, {"maxRev", -1}},
                               QJsonObject{{"name", "ZV-RM4"}, {"variant", "b"}, {"minRev", 2}, {"maxRev", 5}}}},
        {"fwTypes", QJsonArray{"main"}},
        {"auxNames", QJsonArray{"boot"}}};
    // QJsonObject equality compares every key and value, so a field added to or dropped from
    // fw-info's output fails here, as does a change in the order of the devices array.
    QCOMPARE(json, expected);
}

void TestZvctlFwInfo::errors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("line"); // stderr, with %1 = the source folder of the fixtures

    const QString key2048 = source("keys/test-gpg-rsa2048-public.pem");
    QTest::newRow("no end record")
        << QStringList{"fw-info", source("fixtures/noend-rsa2048-sha256.zfw"), "--key", key2048} << 1
        << "error: ferro-fw-parser -1: Firmware file parse error -213: Valid end of firmware file is not found\n";
    // Without --key, a fixture named like a valid one must fail with -214, a bad file signature.
    QTest::newRow("built-in key")
        << QStringList{"fw-info", source("fixtures/valid-rsa2048-sha256.zfw")} << 1
        << "error: ferro-fw-parser -1: Firmware file parse error -214: Bad file signature\n";
    // The key file is passed as the firmware file, so the parser reports -4: no firmware signature
    // found.
    QTest::newRow("not a firmware file")
        << QStringList{"fw-info", key2048, "--key", key2048} << 1
        << "error: ferro-fw-parser -4: No valid firmware file signature found\n";
    QTest::newRow("missing file") << QStringList{"fw-info", source("none.zfw"), "--key", key2048} << 1
                                  << "error: ferro-fw-parser -2: Cannot open firmware file: %1none.zfw\n";
    QTest::newRow("bad key") << QStringList{"fw-info", key2048, "--key", source("none.pem")} << 1
                             << "error: ferro-fw-parser -6: Cannot load firmware signing key: %1none.pem\n";
    // An empty expected line only requires some stderr text; these rows must exit 2, and their
    // message is not pinned.
    QTest::newRow("no file") << QStringList{"fw-info"} << 2 << QString();
    QTest::newRow("two files") << QStringList{"fw-info", "a", "b"} << 2 << QString();
}

void TestZvctlFwInfo::errors()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, line);
    const ZvctlRun run = runZvctl(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY(run.out.isEmpty());
    // For example, %1none.zfw becomes the ZV_SOURCE_DIR value followed by
    // /tests/firmware/none.zfw, which is compared with stderr decoded from the local 8-bit
    // encoding.
    if (!line.isEmpty())
        QCOMPARE(QString::fromLocal8Bit(run.err), line.arg(source(QString())));
    else
        QVERIFY(!run.err.isEmpty());
}

QTEST_GUILESS_MAIN(TestZvctlFwInfo)
#include "tst_zvctl_fwinfo.moc"
