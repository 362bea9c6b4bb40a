/*
 * Runs QFerroRun against a simulated boot utility started as a real child process, with a fault
 * string given through FerroSimKit steering each run. The run helper connects to every runner
 * signal and waits for the single finished signal. It then gathers progress, stages, lines, error
 * records, the result and the stderr tail into an Outcome that each slot checks. init clears the
 * fault before every slot, and initTestCase builds the kit and a firmware file that later slots
 * reuse. The slots cover program lookup, the exact argument list, error and exit paths, line and
 * stderr bounds, stall timeouts, cancel, and destroying a running runner.
 */
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include "firmware/ferroprogram.h"
#include "firmware/qferrocommandline.h"
#include "firmware/qferroerror.h"
#include "firmware/qferrorun.h"
#include "tests/firmware/ferrosimkit.h"
#include "tests/testenvironment.h"

// The runner against the simulated utility as a real child process, through
// its fault modes.
class TestQFerroRun : public QObject
{
    Q_OBJECT

    struct Outcome
    {
        // The runner's final result, which is also compared against the error carried by finished.
        XwError result;
        QList<int> progress;
        QStringList stages;
        QStringList lines;
        // Every errorRecordReceived emission in order; when any arrived, the first must equal
        // result.
        QList<XwError> records;
        QString stderrTail;
        // True only when finished fired exactly once within the deadline.
        bool finishedOnce = false;
    };

    // Builds module arguments for a fixed device name and serial; the default address is on
    // loopback.
    static QStringList moduleArgs(const QString &file, const QString &address = QStringLiteral("127.0.0.201"))
    {
        return QFerroCommandLine::moduleArguments(address, QStringLiteral("Rovas-TM-62"), QStringLiteral("S1"), file);
    }

    // Runs the utility to its end (deadline 60 s); `during` runs once the
    // utility has printed its first line.
    Outcome run(const QString &program, const QStringList &args, int stallMs = QFerroRun::DefaultStallTimeoutMs,
                const std::function<void(QFerroRun &)> &during = {})
    {
        Outcome out;
        QFerroRun runner;
        runner.setStallTimeoutMs(stallMs);
        connect(&runner, &QFerroRun::progressChanged, this, [&out](int v) { out.progress << v; });
        connect(&runner, &QFerroRun::stageChanged, this, [&out](const QString &s) { out.stages << s; });
        // Captures runner by reference so during can act on it. It runs before the first line is
        // stored and never again, since lines is no longer empty afterwards.
        connect(&runner, &QFerroRun::lineReceived, this, [&](const QString &l) {
            if (out.lines.isEmpty() && during)
                during(runner);
            out.lines << l;
        });
        connect(&runner, &QFerroRun::errorRecordReceived, this, [&out](const XwError &e) { out.records << e; });
        QSignalSpy finished(&runner, &QFerroRun::finished);
        runner.start(program, args);
        // Waits only if finished has not already fired during start.
        if (finished.isEmpty())
            finished.wait(60000);
        out.finishedOnce = finished.size() == 1;
        out.result = runner.result();
        out.stderrTail = runner.stderrTail();
        if (finished.size() == 1)
            [&] { QCOMPARE(finished.first().first().value<XwError>(), out.result); }();
        return out;
    }

    // Created in initTestCase and deleted in cleanupTestCase.
    FerroSimKit *m_kit = nullptr;
    QString m_file;

private Q_SLOTS:
    void initTestCase()
    {
        m_kit = new FerroSimKit;
        ZV_REQUIRE_ENVIRONMENT(m_kit->isReady(), "the simulated boot utility is not built (zvferrosim)");
        // A file name with a space, reused by every slot that runs with moduleArgs.
        m_file = m_kit->path(QStringLiteral("fw 1.2.0.zfw"));
        QVERIFY(FerroSimKit::writeFirmware(m_file, "1.2.0"));
    }

    void cleanupTestCase() { delete m_kit; }

    // Resets the simulator's fault before each slot so one slot's fault never reaches the next.
    void init() { FerroSimKit::setFault({}); }

    void resolvesTheProgramThroughPath()
    {
        QCOMPARE(FerroProgram::configured(), QStringLiteral("ferro"));
        // The bare name must resolve to the kit's link.
        QCOMPARE(FerroProgram::resolve(QStringLiteral("ferro")), m_kit->linkPath());
        QVERIFY(FerroProgram::resolve(QStringLiteral("no-such-ferro-program")).isEmpty());
        // A missing path resolves to empty, just as an unknown name does.
        QVERIFY(FerroProgram::resolve(m_kit->path(QStringLiteral("bin/missing"))).isEmpty());
        // A stored setting overrides the default program; it is removed again so later slots see
        // "ferro".
        FerroSimKit::settings().setValue(QLatin1String(FerroProgram::SettingKey), FerroSimKit::simPath());
        QCOMPARE(FerroProgram::configured(), FerroSimKit::simPath());
        FerroSimKit::settings().remove(QLatin1String(FerroProgram::SettingKey));
    }

    void exactArguments_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("serial") << QStringLiteral("ZV-0042") << QStringLiteral("fw.zfw");
        QTest::newRow("no serial") << QString() << QStringLiteral("fw.zfw");
        QTest::newRow("spaces and non-ASCII") << QStringLiteral("S1") << QStringLiteral("прошивка v2 (новая).zfw");
    }

    void exactArguments()
    {
        QFETCH(QString, serial);
        QFETCH(QString, fileName);
        const QString file = m_kit->path(QStringLiteral("dir with space/") + fileName);
        QVERIFY(FerroSimKit::writeFirmware(file, "1.2.0"));
        const QString argsFile = m_kit->path(QStringLiteral("args.txt"));
        QFile::remove(argsFile);
        // Asks the simulator to record the arguments it receives in argsFile, which readArgs later
        // reads back.
        FerroSimKit::setArgsFile(argsFile);
        // A relative path is handed on in full.
        const QString relative = QDir::current().relativeFilePath(file);
        const QStringList args = QFerroCommandLine::moduleArguments(QStringLiteral("127.0.0.202"),
                                                                    QStringLiteral("Rovas-TM-62"), serial, relative);
        const Outcome out = run(m_kit->linkPath(), args);
        // Withdraws the recording request so later runs in this process do not write the file.
        qunsetenv("ZV_FERROSIM_ARGS_FILE");
        QStringList expected{QStringLiteral("--output-fmt=dsv"),     QStringLiteral("http"),
                             QStringLiteral("--http-proxy="),        QStringLiteral("--http-ip-addr=127.0.0.202"),
                             QStringLiteral("--http-port=80"),       QStringLiteral("--devname=Rovas-TM-62"),
                             QStringLiteral("-m"),                   QStringLiteral("-r"),
                             QStringLiteral("--recovery"),           QStringLiteral("--con-time=8000"),
                             QStringLiteral("--precon-wait-time=5000")};
        // --serial appears only for a non-empty serial.
        if (!serial.isEmpty())
            expected << QStringLiteral("--serial=") + serial;
        // The relative path must arrive as the absolute path of the same file, and it must be the
        // last argument.
        expected << QFileInfo(file).absoluteFilePath();
        QCOMPARE(FerroSimKit::readArgs(argsFile), expected.mid(0));
        QVERIFY2(out.result.isSuccess(), qPrintable(out.result.text()));
    }

    void faults_data()
    {
        // fault is the simulator fault string, empty for a clean run; records is the expected
        // number of error records; lastProgress is the last progressChanged value.
        QTest::addColumn<QByteArray>("fault");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("lastProgress");

        QTest::newRow("success") << QByteArray() << 0 << QString() << 0 << 85;
        QTest::newRow("error record at 40 %")
            << QByteArray("error-at=40,code=-1005,type=device") << -1005
            << QStringLiteral("Device error (-1005): Flash memory write error") << 1 << 33;
        // The error record decides the result even though the utility then exits with 0.
        QTest::newRow("error record, then exit 0")
            << QByteArray("error-at=40,code=-4,type=utility,exit=0") << -4
            << QStringLiteral("Utility error (-4): Cannot open firmware file") << 1 << 33;
        QTest::newRow("code without a table text")
            << QByteArray("error-at=0,code=-999,type=other,str=own text") << -999 << QStringLiteral(" (-999): own text")
            << 1 << 5;
        QTest::newRow("error record without a code")
            << QByteArray("error-nocode-at=20,type=device,str=lost") << int(QFerroError::RecordWithoutCode)
            << QStringLiteral("Device error (): lost") << 1 << 19;
        // A non-zero exit without an error record gives ExitCode, with the exit code in the
        // message.
        QTest::newRow("silent non-zero exit") << QByteArray("exit-at=30") << int(QFerroError::ExitCode)
                                              << QStringLiteral("The boot utility ended with exit code 3") << 0 << 26;
        QTest::newRow("crash") << QByteArray("crash-at=50") << int(QFerroError::Crashed)
                               << QStringLiteral("The boot utility crashed") << 0 << 40;
        // A record lacking its line end is still parsed when the output closes, and exit 0 does
        // not hide it.
        QTest::newRow("error record without a line end, exit 0")
            << QByteArray("tail=start_app:error:err_code=-1020:err_type=device") << -1020
            << QStringLiteral("Device error (-1020): Main application is't present") << 1 << 85;
        QTest::newRow("last line without a line end") << QByteArray("tail=start_app:done") << 0 << QString() << 0 << 85;
        // Malformed and over-long lines are passed on without failing the run.
        QTest::newRow("malformed lines") << QByteArray("malformed") << 0 << QString() << 0 << 85;
        QTest::newRow("over-long line") << QByteArray("long-line=100000") << 0 << QString() << 0 << 85;
        // Exit code 0 is success by the utility's contract; the workflow
        // finds out from the module's version afterwards.
        QTest::newRow("early exit 0") << QByteArray("exit-at=30,exit=0") << 0 << QString() << 0 << 26;
    }

    void faults()
    {
        QFETCH(QByteArray, fault);
        QFETCH(int, code);
        QFETCH(QString, message);
        QFETCH(int, records);
        QFETCH(int, lastProgress);
        FerroSimKit::setFault(fault);
        const Outcome out = run(m_kit->linkPath(), moduleArgs(m_file));
        // Every outcome, failure or not, must emit finished exactly once.
        QVERIFY(out.finishedOnce);
        QCOMPARE(out.result.code(), code);
        if (code != 0) {
            QCOMPARE(out.result.type(), QStringLiteral("ferro"));
            QCOMPARE(out.result.text(), message);
        }
        QCOMPARE(out.records.size(), records);
        if (records > 0)
            QCOMPARE(out.records.first(), out.result);
        QVERIFY(!out.progress.isEmpty());
        QCOMPARE(out.progress.last(), lastProgress);
        // Writing moves the bar from 5 to 75 in order; nothing out of range.
        for (qsizetype i = 0; i < out.progress.size(); ++i) {
            QVERIFY(out.progress[i] >= 0 && out.progress[i] <= 100);
            if (i > 0)
                QVERIFY(out.progress[i] > out.progress[i - 1]);
        }
        QCOMPARE(out.stages.value(0), QStringLiteral("Check input parameters"));
        // Only complete runs go all the way; exit-at rows end early even with code 0.
        if (code == 0 && !fault.startsWith("exit-at")) {
            QVERIFY(out.stages.contains(QStringLiteral("Write firmware")));
            QCOMPARE(out.stages.last(), QStringLiteral("Start application"));
            // Eleven write steps, 5 + 7k for k = 0..10, reach 75; recovery start and done then
            // give 80 and 85.
            QCOMPARE(out.progress, (QList<int>{5, 12, 19, 26, 33, 40, 47, 54, 61, 68, 75, 80, 85}));
        }
        for (const QString &line : out.lines)
            QVERIFY(line.size() <= QFerroRun::MaxLineBytes);
        if (fault.startsWith("tail="))
            QCOMPARE(out.lines.last(), QString::fromLatin1(fault.mid(5)));
        if (fault == "long-line=100000") {
            // Cut at the bound; the rest of that line is dropped, the next line is whole.
            const qsizetype at = out.lines.indexOf(QStringLiteral("write_firmware:start"));
            QVERIFY(at > 0);
            // The line before write_firmware:start is the over-long one, cut to exactly
            // MaxLineBytes.
            QCOMPARE(out.lines[at - 1].size(), QFerroRun::MaxLineBytes);
            QVERIFY(out.lines[at - 1].startsWith(QLatin1String("check_bootver:done:note=xxx")));
        }
        if (fault == "malformed") {
            QVERIFY(out.lines.contains(QStringLiteral("garbage")));
            QVERIFY(out.lines.contains(QStringLiteral(":check_info")));
        }
    }

    void programThatCannotStart()
    {
        const Outcome out = run(m_kit->path(QStringLiteral("bin/no-such-program")), moduleArgs(m_file));
        QVERIFY(out.finishedOnce);
        // A program that cannot start still emits finished once, with CannotExecute.
        QCOMPARE(out.result.code(), int(QFerroError::CannotExecute));
        QVERIFY(out.result.text().startsWith(QLatin1String("Cannot execute ferro process")));
    }

    void refusesAddressesBeyondLoopback()
    {
        const Outcome out = run(m_kit->linkPath(), moduleArgs(m_file, QStringLiteral("192.168.1.20")));
        // With a non-loopback address the run ends with code -1, and the simulator's stderr names
        // the address.
        QCOMPARE(out.result.code(), -1);
        QVERIFY(out.stderrTail.contains(QLatin1String("simulated")));
        QVERIFY(out.stderrTail.contains(QLatin1String("192.168.1.20")));
    }

    void keepsOnlyABoundedTailOfStandardError()
    {
        // 20000 bytes of standard error followed by an immediate non-zero exit.
        FerroSimKit::setFault("stderr=20000,exit-at=0");
        const Outcome out = run(m_kit->linkPath(), moduleArgs(m_file));
        QCOMPARE(out.result.code(), int(QFerroError::ExitCode));
        QCOMPARE(out.stderrTail.size(), QFerroRun::MaxStderrBytes);
        // The end of the output is kept, not its start.
        QVERIFY(out.stderrTail.endsWith(QLatin1String("eee\n")));
    }

    void stallEndsAHangingUtility_data()
    {
        QTest::addColumn<QByteArray>("fault");
        QTest::addColumn<int>("minMs");
        QTest::newRow("ends on terminate") << QByteArray("hang-at=10") << 0;
        // With terminate ignored, the run lasts at least KillGraceMs longer before a kill ends it.
        QTest::newRow("ignores terminate: killed after the grace") << QByteArray("hang-at=10,ignore-term")
                                                                     << QFerroRun::KillGraceMs;
    }

    void stallEndsAHangingUtility()
    {
        QFETCH(QByteArray, fault);
        QFETCH(int, minMs);
        FerroSimKit::setFault(fault);
        QElapsedTimer timer;
        timer.start();
        // A stall timeout of 700 ms instead of the default keeps the slot short.
        const Outcome out = run(m_kit->linkPath(), moduleArgs(m_file), 700);
        QVERIFY(out.finishedOnce);
        QCOMPARE(out.result.code(), int(QFerroError::Stalled));
        // Coarse timers may fire a little early.
        QVERIFY2(timer.elapsed() >= 600 + minMs, qPrintable(QString::number(timer.elapsed())));
        // The upper bound leaves 10 s of slack for process startup and a loaded machine.
        QVERIFY(timer.elapsed() < 700 + QFerroRun::KillGraceMs + 10000);
    }

    void cancelEndsTheUtility()
    {
        FerroSimKit::setFault("hang-at=0");
        // during cancels as soon as the first line arrives, while the utility hangs.
        const Outcome out = run(m_kit->linkPath(), moduleArgs(m_file), QFerroRun::DefaultStallTimeoutMs,
                                [](QFerroRun &runner) { runner.cancel(); });
        QVERIFY(out.finishedOnce);
        QCOMPARE(out.result.code(), int(QFerroError::Cancelled));
    }

    void destroyingARunEndsTheProcess()
    {
        FerroSimKit::setFault("hang-at=0");
        qint64 pid = 0;
        {
            // The runner lives only in this block, so its destructor runs at the closing brace
            // while the child still hangs.
            QFerroRun runner;
            QSignalSpy lines(&runner, &QFerroRun::lineReceived);
            runner.start(m_kit->linkPath(), moduleArgs(m_file));
            // Waits for a first line so the process is surely running and has a pid.
            QVERIFY(lines.wait(10000));
            pid = runner.processId();
        }
        QVERIFY(pid > 0);
        // Linux /proc check: the pid must be gone, or be a zombie, shown by state Z after the
        // parenthesised command name in /proc/<pid>/stat.
        QVERIFY(!QFile::exists(QStringLiteral("/proc/%1").arg(pid)) || [&] {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            return stat.open(QIODevice::ReadOnly) && stat.readAll().contains(") Z ");
        }());
    }
};

QTEST_GUILESS_MAIN(TestQFerroRun)
#include "tst_qferrorun.moc"
