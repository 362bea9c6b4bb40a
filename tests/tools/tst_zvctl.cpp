/*
 * Runs the zvctl tool through runZvctl and checks exit codes and output. --help and --version exit
 * 0 and must start stdout with the given text. No command, or an unknown one, exits 2, and any
 * stdout is accepted while stderr must carry something.
 */
#include <QtTest>

#include "zvctlrunner.h"
#include "zvversion.h"

class TestZvctl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exitCodes_data();
    void exitCodes();
};

void TestZvctl::exitCodes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("stdoutStart");

    QTest::newRow("help") << QStringList{"--help"} << 0 << QByteArray("Usage: zvctl");
    // The version literal is joined at compile time into the tool name, the built version and a
    // newline.
    QTest::newRow("version") << QStringList{"--version"} << 0 << QByteArray("zvctl " ZV_VERSION_TEXT "\n");
    QTest::newRow("no command") << QStringList() << 2 << QByteArray();
    QTest::newRow("unknown command") << QStringList{"frobnicate"} << 2 << QByteArray();
}

void TestZvctl::exitCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, stdoutStart);

    const ZvctlRun run = runZvctl(arguments);
    QCOMPARE(run.exitCode, exitCode);
    // An empty stdoutStart matches any output, since every array starts with an empty one.
    QVERIFY2(run.out.startsWith(stdoutStart), run.out.constData());
    if (exitCode == 2)
        QVERIFY(!run.err.isEmpty());
}

QTEST_GUILESS_MAIN(TestZvctl)
#include "tst_zvctl.moc"
