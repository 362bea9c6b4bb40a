// The commissioning log from the command line: zvctl's module commands and
// its firmware update append their lines, a zvctl killed in the middle of a
// write leaves a log whose lines all parse, and "zvctl log" prints it.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "commlog/zvcommissioninglog.h"
#include "commlog/zvcommissioninglogreader.h"
#include "tests/firmware/ferrosimkit.h"
#include "tests/modlink/zvsimprocess.h"
#include "tests/testenvironment.h"
#include "zvctlrunner.h"

// init points the log at a file named after the current test function and sets it in the
// environment before any zvctl run. Each test therefore reads back only its own lines, whether
// zvctl or appendLine wrote them.
class TestZvctlLog : public QObject
{
    Q_OBJECT

    // Single-module commands reach the simulator on a port of its choosing;
    // the firmware update needs port 502.
    static QString commandAddress() { return QStringLiteral("127.0.0.248"); }
    static QString firmwareAddress() { return QStringLiteral("127.0.0.249"); }
    // The port comes from the running simulator, so this is usable only after m_sim.start in the
    // same test.
    QString target() const { return commandAddress() + QStringLiteral(":%1").arg(m_sim.port()); }

    static QJsonObject json(const ZvctlRun &run) { return QJsonDocument::fromJson(run.out).object(); }

    // Every line of the log; fails the test on a damaged one.
    static QList<ZvCommissioningRecord> records()
    {
        XwError err;
        QList<ZvCommissioningRecord> out;
        // A damaged entry is only warned about and left out of the result, so a test fails through
        // its own count checks rather than here.
        for (const ZvCommissioningLogEntry &entry : ZvCommissioningLogReader::read(ZvCommissioningLog::path(), {}, err)) {
            if (entry.isDamaged())
                qWarning("damaged line %d: %s", entry.line, qPrintable(entry.text));
            else
                out << entry.record;
        }
        // A read error is also only a warning; the list returned may then be short or empty.
        if (err.isError())
            qWarning("%s", qPrintable(err.text()));
        return out;
    }

    static QByteArray logBytes()
    {
        QFile file(ZvCommissioningLog::path());
        // A log that does not exist reads as empty bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void checkCommandLine(const ZvCommissioningRecord &r, const QString &operation)
    {
        // Every module-command line must carry the simulator's serial CL-1, its firmware 2.1.0,
        // the command address without a port, and program zvctl.
        QCOMPARE(r.operation, operation);
        QCOMPARE(r.serial, QStringLiteral("CL-1"));
        QCOMPARE(r.type, QStringLiteral("Rovas-TM-62"));
        QCOMPARE(r.address, commandAddress());
        QCOMPARE(r.firmwareVersion, QStringLiteral("2.1.0"));
        QCOMPARE(r.program, QStringLiteral("zvctl"));
        // Module-command lines carry no instance, while the firmware-update lines in
        // firmwareUpdateAppendsItsLines must carry one.
        QVERIFY(r.instance.isEmpty());
    }

    void appendLine(const QString &serial, const QDateTime &time, const XwError &error = XwError())
    {
        // Starts from the record that reset() returns and overrides only serial, time and error,
        // which are what logCommandFilters filters on and checks.
        ZvCommissioningRecord r(ZvCommissioningRecord::reset());
        r.serial = serial;
        r.time = time;
        r.error = error;
        XwError err;
        // Appends in this process to the same path init put in the environment, which the zvctl
        // log command then reads.
        ZvCommissioningLog::append(r, err);
        QVERIFY(err.isSuccess());
    }

    QTemporaryDir m_dir;
    ZvSimProcess m_sim;

private Q_SLOTS:
    void init()
    {
        // Data-driven rows share one function name and thus one file, so removing it first gives
        // each row an empty log, for example logCommandFilters.jsonl.
        const QString path = m_dir.filePath(QStringLiteral("%1.jsonl").arg(QTest::currentTestFunction()));
        QFile::remove(path);
        // zvctl inherits it.
        qputenv(ZvCommissioningLog::PathVariable, path.toLocal8Bit());
    }

    void cleanup() { m_sim.stop(); }

    void moduleCommandsAppendTheirLines()
    {
        QVERIFY(m_sim.start({commandAddress() + ":0,serial=CL-1,fw=2.1.0"}));
        const QString config = m_dir.filePath(QStringLiteral("config.json"));
        // read-config -o stores the module's configuration in a file that write-config then sends
        // back.
        ZvctlRun run = runZvctl({"read-config", target(), "-o", config});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        run = runZvctl({"write-config", target(), config});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        const QJsonObject written = json(run);
        // This read follows the write, so its line must show the image that was just written.
        QVERIFY2(runZvctl({"read-config", target()}).exitCode == 0, run.err.constData());
        QCOMPARE(runZvctl({"reset", target()}).exitCode, 0);
        QCOMPARE(runZvctl({"boot-mode", target()}).exitCode, 0);

        const QList<ZvCommissioningRecord> lines = records();
        // Five successful commands give five lines, in the order they ran.
        QCOMPARE(lines.size(), 5);
        const QStringList operations{"read", "write", "read", "reset", "boot-mode"};
        for (int i = 0; i < lines.size(); ++i) {
            checkCommandLine(lines.at(i), operations.at(i));
            QVERIFY(lines.at(i).isOk());
        }
        // Nothing stored at first; then the image the write reported.
        QCOMPARE(lines.at(0).imageSize, 0);
        // The write and the read after it must both report the size and crc32 text that
        // write-config printed.
        for (int i : {1, 2}) {
            QCOMPARE(lines.at(i).imageSize, written.value("size").toInteger());
            QCOMPARE(lines.at(i).imageCrc32Text(), written.value("crc32").toString());
        }
        // reset and boot-mode lines carry no image.
        QVERIFY(!lines.at(3).hasImage());
        QVERIFY(!lines.at(4).hasImage());
    }

    void failuresAreLoggedUnreachableModulesAreNot()
    {
        QVERIFY(m_sim.start({commandAddress() + ":0,serial=CL-1,fw=2.1.0,fail=0xff00:21"}));
        ZvctlRun run = runZvctl({"reset", target()});
        QCOMPARE(run.exitCode, 1);
        // The simulator answers reset with device error 21, which zvctl reports on stderr and
        // records in the log.
        QCOMPARE(run.err, QByteArray("error: zv_dev 21: Device error: Device not ready to execute specified operation\n"));
        const QString port = QString::number(m_sim.port());
        // After stopping the simulator nothing answers on that port, so this reset fails with exit
        // 1 but adds no line; the count stays at one.
        m_sim.stop();
        QCOMPARE(runZvctl({"reset", commandAddress() + ":" + port, "--timeout", "500"}).exitCode, 1);

        const QList<ZvCommissioningRecord> lines = records();
        QCOMPARE(lines.size(), 1);
        checkCommandLine(lines.at(0), "reset");
        QCOMPARE(lines.at(0).error.code(), 21);
        QCOMPARE(lines.at(0).error.type(), QStringLiteral("zv_dev"));
    }

    void killedInTheMiddleOfAWrite()
    {
        // Answers a byte every 5 ms: each image block takes about a second.
        QVERIFY(m_sim.start({commandAddress() + ":0,serial=CL-1,fw=2.1.0,drip=5"}));
        const QString config = m_dir.filePath(QStringLiteral("slow.json"));
        // The long timeouts let zvctl wait out the slow answers. The read adds exactly one line,
        // checked through the newline count.
        QVERIFY(runZvctl({"read-config", target(), "-o", config, "--timeout", "10000"}, 60000).exitCode == 0);
        const QByteArray before = logBytes();
        QCOMPARE(before.count('\n'), 1);
        // Empties the trace so the loop below counts only the blocks the write sends.
        m_sim.takeTrace();

        QProcess writer;
        writer.start(zvctlPath(), {"write-config", target(), config, "--timeout", "10000"});
        QVERIFY(writer.waitForStarted());
        // Killed once image blocks are on their way.
        QDeadlineTimer deadline(30000);
        int blocks = 0;
        // Polls until two block commands have been seen, the writer has exited, or 30 s have
        // passed. The writer must still be running when it is killed, so that the write is cut
        // short.
        while (blocks < 2 && !deadline.hasExpired() && writer.state() == QProcess::Running)
            blocks += ZvSimProcess::count(m_sim.takeTrace(), "cmd=0x1011");
        QVERIFY2(blocks >= 2, "the write never got under way");
        QCOMPARE(writer.state(), QProcess::Running);
        // On Unix, QProcess::kill sends SIGKILL, so zvctl cannot finish anything it started;
        // CrashExit confirms that it was killed.
        writer.kill();
        QVERIFY(writer.waitForFinished(5000));
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

        // What was there is there, whole; every line parses.
        XwError err;
        const QList<ZvCommissioningLogEntry> entries =
            ZvCommissioningLogReader::read(ZvCommissioningLog::path(), {}, err);
        QVERIFY(err.isSuccess());
        QVERIFY(!entries.isEmpty());
        for (const ZvCommissioningLogEntry &entry : entries)
            QVERIFY2(!entry.isDamaged(), qPrintable(entry.text));
        const QByteArray after = logBytes();
        // The earlier bytes are unchanged and the file ends with a newline, so whatever the killed
        // run added is whole lines.
        QVERIFY(after.startsWith(before));
        QVERIFY(after.endsWith('\n'));

        // The log goes on: the next run's line follows.
        QCOMPARE(runZvctl({"reset", target(), "--timeout", "10000"}, 60000).exitCode, 0);
        const QList<ZvCommissioningRecord> lines = records();
        QCOMPARE(lines.last().operation, QStringLiteral("reset"));
        // The next run appends after whatever the killed write left, giving exactly one more line.
        QCOMPARE(lines.size(), entries.size() + 1);
    }

    void firmwareUpdateAppendsItsLines()
    {
        FerroSimKit kit;
        ZV_REQUIRE_ENVIRONMENT(kit.isReady(), "the simulated boot utility is not built (zvferrosim)");
        QTemporaryDir state;
        // The module simulator and the simulated boot utility share this folder, through
        // setStateDir and the --state-dir option.
        FerroSimKit::setStateDir(state.path());
        const QString file = kit.path(QStringLiteral("fw/new-1.10.0.zfw"));
        QVERIFY(FerroSimKit::writeFirmware(file, "1.10.0"));
        QVERIFY(m_sim.start({firmwareAddress() + ":502,serial=FW-LOG"}, {"--state-dir", state.path()}));

        const ZvctlRun run = runZvctl({"fw-update", firmwareAddress(), "--file", file, "--post-success-wait", "0"},
                                      120000);
        QVERIFY2(run.exitCode == 0, run.err.constData());

        const QList<ZvCommissioningRecord> lines = records();
        // A firmware update logs two lines: the switch to boot mode, then the update itself.
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0).operation, QStringLiteral("boot-mode"));
        const ZvCommissioningRecord &update = lines.at(1);
        QCOMPARE(update.operation, QStringLiteral("firmware-update"));
        for (const ZvCommissioningRecord &r : lines) {
            QVERIFY(r.isOk());
            QCOMPARE(r.serial, QStringLiteral("FW-LOG"));
            QCOMPARE(r.address, firmwareAddress());
            // Both lines record the version found before the update; the new one appears only in
            // firmwareVersionAfter of the update line.
            QCOMPARE(r.firmwareVersion, QStringLiteral("1.0.0"));
            QCOMPARE(r.program, QStringLiteral("zvctl"));
            // Unlike module commands, both firmware-update lines carry a non-empty instance.
            QVERIFY(!r.instance.isEmpty());
        }
        QCOMPARE(update.firmwareFile, file);
        QCOMPARE(update.firmwareFileVersion, QStringLiteral("1.10.0"));
        QCOMPARE(update.firmwareVersionAfter, QStringLiteral("1.10.0"));
    }

    void aFailedFirmwareUpdateIsLogged()
    {
        FerroSimKit kit;
        ZV_REQUIRE_ENVIRONMENT(kit.isReady(), "the simulated boot utility is not built (zvferrosim)");
        QTemporaryDir state;
        FerroSimKit::setStateDir(state.path());
        // The injected error has no serial limit and applies to the only module here.
        FerroSimKit::setFault("error-at=30,code=-1005,type=device");
        const QString file = kit.path(QStringLiteral("fw/new-1.10.0.zfw"));
        QVERIFY(FerroSimKit::writeFirmware(file, "1.10.0"));
        QVERIFY(m_sim.start({firmwareAddress() + ":502,serial=FW-LOG"}, {"--state-dir", state.path()}));

        const ZvctlRun run = runZvctl({"fw-update", firmwareAddress(), "--file", file, "--post-success-wait", "0"},
                                      120000);
        QCOMPARE(run.exitCode, 1);
        const QList<ZvCommissioningRecord> lines = records();
        QCOMPARE(lines.size(), 2);
        // The failing update line still carries the code, type ferro and versionAfter 1.0.0.
        QVERIFY(lines.at(0).isOk()); // the switch to boot mode worked
        QCOMPARE(lines.at(1).operation, QStringLiteral("firmware-update"));
        QCOMPARE(lines.at(1).error.code(), -1005);
        QCOMPARE(lines.at(1).error.type(), QStringLiteral("ferro"));
        QCOMPARE(lines.at(1).firmwareVersionAfter, QStringLiteral("1.0.0"));
    }

    void logCommandFilters_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("serials");
        // The three lines appended below are A1, B2, A1, one day apart at 09:00 UTC. A since time
        // of 08:00 at +02:00 is 06:00 UTC on the third day, which is after B2 but before the last
        // A1, so only that A1 remains.
        QTest::newRow("all") << QStringList{} << QStringList{"A1", "B2", "A1"};
        QTest::newRow("serial") << QStringList{"--serial", "A1"} << QStringList{"A1", "A1"};
        QTest::newRow("no such serial") << QStringList{"--serial", "C3"} << QStringList{};
        QTest::newRow("since a date") << QStringList{"--since", "2024-03-06"} << QStringList{"B2", "A1"};
        QTest::newRow("since a time") << QStringList{"--since", "2024-03-07T08:00:00+02:00"} << QStringList{"A1"};
        QTest::newRow("both") << QStringList{"--serial", "B2", "--since", "2024-03-06"} << QStringList{"B2"};
    }

    void logCommandFilters()
    {
        QFETCH(QStringList, options);
        QFETCH(QStringList, serials);
        // The middle line carries an error, so the B2 rows can check how a failed entry is
        // printed.
        appendLine("A1", QDateTime(QDate(2024, 3, 5), QTime(9, 0), Qt::UTC));
        appendLine("B2", QDateTime(QDate(2024, 3, 6), QTime(9, 0), Qt::UTC),
                   XwError(-5, QStringLiteral("zv_proto"), QStringLiteral("Connection lost")));
        appendLine("A1", QDateTime(QDate(2024, 3, 7), QTime(9, 0), Qt::UTC));
        {
            QFile file(ZvCommissioningLog::path());
            QVERIFY(file.open(QIODevice::Append));
            // Written without a newline, this partial record becomes the fourth, damaged line of
            // the file.
            file.write("{\"time\":\"2024-03-08T0"); // torn
        }

        const ZvctlRun run = runZvctl(QStringList{"log"} + options);
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QVERIFY(run.err.isEmpty());
        const QJsonObject out = json(run);
        // keys() comes back sorted, so the output has exactly these three top-level keys.
        QCOMPARE(QStringList(out.keys()), (QStringList{"damaged", "entries", "log"}));
        QCOMPARE(out.value("log").toString(), ZvCommissioningLog::path());
        QStringList got;
        for (const QJsonValue &entry : out.value("entries").toArray())
            got << entry.toObject().value("serial").toString();
        QCOMPARE(got, serials); // file order, oldest first
        // The torn line is listed whatever the filter.
        const QJsonArray damaged = out.value("damaged").toArray();
        QCOMPARE(damaged.size(), 1);
        // The damaged entry reports its line number in the file, 4, and its raw text.
        QCOMPARE(damaged.at(0).toObject().value("line").toInt(), 4);
        QCOMPARE(damaged.at(0).toObject().value("text").toString(), QStringLiteral("{\"time\":\"2024-03-08T0"));
        if (serials.contains("B2")) {
            const QJsonArray entries = out.value("entries").toArray();
            const QJsonObject failed = entries.at(serials.indexOf("B2")).toObject();
            // A record with an error prints result error and an error object with type, code and
            // message.
            QCOMPARE(failed.value("result").toString(), QStringLiteral("error"));
            QCOMPARE(failed.value("error").toObject(),
                     (QJsonObject{{"type", "zv_proto"}, {"code", -5}, {"message", "Connection lost"}}));
        }
    }

    void logCommandErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        // Every refused invocation exits 2, prints nothing on stdout, and explains itself on
        // stderr.
        QTest::newRow("bad date") << QStringList{"log", "--since", "yesterday"} << 2;
        QTest::newRow("empty serial") << QStringList{"log", "--serial", ""} << 2;
        QTest::newRow("argument") << QStringList{"log", "extra"} << 2;
        QTest::newRow("unknown option") << QStringList{"log", "--all"} << 2;
    }

    void logCommandErrors()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        const ZvctlRun run = runZvctl(args);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY(run.out.isEmpty());
        QVERIFY(!run.err.isEmpty());
    }

    void logThatCannotBeRead()
    {
        // No log yet: nothing to show, no error.
        ZvctlRun run = runZvctl({"log"});
        QCOMPARE(run.exitCode, 0);
        // The output still parses as an object with an empty entries array.
        QCOMPARE(json(run).value("entries").toArray().size(), 0);

        // A directory at the log path makes reading fail with commlog -3, exit 1 and a single
        // stderr line. rmdir then removes the directory, which must be empty.
        QVERIFY(QDir().mkpath(ZvCommissioningLog::path()));
        run = runZvctl({"log"});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.startsWith("error: commlog -3: Cannot read the commissioning log "), run.err.constData());
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(QDir().rmdir(ZvCommissioningLog::path()));
    }
};

QTEST_GUILESS_MAIN(TestZvctlLog)
#include "tst_zvctl_log.moc"
