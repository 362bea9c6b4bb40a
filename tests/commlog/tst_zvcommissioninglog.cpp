// The commissioning log file: lines written and read back, damage that is
// reported and not fatal, filters, and writers that run at the same time.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <sys/prctl.h>

#include "commlog/zvcommissioninglog.h"
#include "commlog/zvcommissioninglogreader.h"
#include "commlog/zvcommissioningrecord.h"

namespace {

// The test program run as a writer: "--append-child TAG COUNT THREADS".
constexpr char ChildOption[] = "--append-child";

// A fully filled write record with a fixed time and program, so its serialised line is known byte
// for byte; several tests use it as their reference line. The 456 ms appear as ".456Z" in
// lineRoundTrip.
ZvCommissioningRecord sampleWrite()
{
    ZvCommissioningRecord r(ZvCommissioningRecord::write());
    r.time = QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30, 456), Qt::UTC);
    r.serial = QStringLiteral("A1");
    r.type = QStringLiteral("Rovas-TM-62");
    r.address = QStringLiteral("10.0.0.5");
    r.firmwareVersion = QStringLiteral("1.0.0");
    r.setImage(1234, 0x00ab12cd);
    r.program = QStringLiteral("zvctl");
    return r;
}

// An unreadable or absent file reads as an empty array, so polling before a writer has made the
// file simply sees zero lines.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Append mode creates the file when it is missing, so a test can lay down bytes before any record
// was logged.
void appendBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Appends COUNT records from THREADS threads, each naming TAG, its thread
// and a running number; a long program name makes every line several KiB,
// so that writes that were not whole would show.
int runChild(const QStringList &args)
{
    // Missing arguments become empty strings and toInt turns them into 0, which means no threads
    // or no records.
    const QString tag = args.value(0);
    const int count = args.value(1).toInt();
    const int threads = args.value(2).toInt();
    QList<QThread *> workers;
    for (int t = 0; t < threads; ++t) {
        // Each thread captures tag, count and its index by value; its serial "TAG-t" makes it a
        // writer of its own, and the instance carries its running number, which the parent checks
        // rises by one per serial.
        workers << QThread::create([tag, count, t] {
            for (int i = 0; i < count; ++i) {
                ZvCommissioningRecord r(ZvCommissioningRecord::reset());
                r.serial = QStringLiteral("%1-%2").arg(tag).arg(t);
                r.instance = QString::number(i);
                r.program = QString(6000, QLatin1Char('x'));
                // A fresh error per append; any failure ends the whole child through qFatal, which
                // the parent sees as an abnormal exit.
                XwError err;
                ZvCommissioningLog::append(r, err);
                if (err.isError())
                    qFatal("append: %s", qPrintable(err.text()));
            }
        });
        // Every thread is started before any is waited on, so all of them append at once.
        workers.last()->start();
    }
    // Waiting before deleting: a QThread must not be destroyed while it still runs.
    for (QThread *worker : workers) {
        worker->wait();
        delete worker;
    }
    return 0;
}

} // namespace

class TestZvCommissioningLog : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The log of the current test; it is also handed to child writers through the environment,
    // which they inherit.
    QString m_path;

private Q_SLOTS:
    void init()
    {
        // Named after the test function, so tests never share a file; removing it first makes
        // every test start with no log.
        m_path = m_dir.filePath(QStringLiteral("log-%1.jsonl").arg(QTest::currentTestFunction()));
        QFile::remove(m_path);
        qputenv(ZvCommissioningLog::PathVariable, m_path.toLocal8Bit());
    }

    // Leaves no path behind for whatever runs after the test case.
    void cleanupTestCase() { qunsetenv(ZvCommissioningLog::PathVariable); }

    // The default path is the same whatever the application name is, and an empty variable counts
    // as unset.
    void defaultPathIsSharedByEveryProgram()
    {
        // Without the variable the default location is used.
        qunsetenv(ZvCommissioningLog::PathVariable);
        // The test environment points the data location into the test's home.
        const QString expected = qEnvironmentVariable("XDG_DATA_HOME")
                                 + QStringLiteral("/Norvel/ZV Configurator/commissioning-log.jsonl");
        QVERIFY(!qEnvironmentVariable("XDG_DATA_HOME").isEmpty());
        QCOMPARE(ZvCommissioningLog::path(), expected);
        // Not the program's own name: zvctl and the configurator agree.
        QCoreApplication::setApplicationName(QStringLiteral("zvctl"));
        QCOMPARE(ZvCommissioningLog::path(), expected);
        // Set but empty: treated like no variable at all.
        qputenv(ZvCommissioningLog::PathVariable, "");
        QCOMPARE(ZvCommissioningLog::path(), expected);
    }

    // Two records appended and read back, both as raw bytes and through the reader.
    void lineRoundTrip()
    {
        ZvCommissioningRecord failed(ZvCommissioningRecord::firmwareUpdate());
        failed.serial = QStringLiteral("B2");
        failed.error = XwError(-30009, QStringLiteral("ferro"), QStringLiteral("not updated"));
        failed.firmwareFile = QStringLiteral("/fw/new.zfw");
        failed.firmwareFileVersion = QStringLiteral("1.10.0");
        XwError err;
        // Both appends report into one error, checked once after the second.
        ZvCommissioningLog::append(sampleWrite(), err);
        ZvCommissioningLog::append(failed, err);
        QVERIFY2(err.isSuccess(), qPrintable(err.text()));

        // Splitting two newline-ended lines gives three parts, the last empty: each record ends in
        // exactly one newline.
        const QList<QByteArray> lines = readAll(m_path).split('\n');
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.last().isEmpty());
        // The exact bytes fix member order, UTC time with milliseconds and a trailing Z, the CRC
        // as zero-padded hex text and an explicit null error for a successful record.
        QCOMPARE(lines.at(0),
                 QByteArray(R"({"time":"2024-03-05T10:20:30.456Z","operation":"write","result":"ok","serial":"A1",)"
                            R"("type":"Rovas-TM-62","address":"10.0.0.5","firmwareVersion":"1.0.0","imageSize":1234,)"
                            R"("imageCrc32":"00ab12cd","error":null,"program":"zvctl"})"));
        // Time and program are filled in by the log when the record has none.
        const QJsonObject second = QJsonDocument::fromJson(lines.at(1)).object();
        // The failed record had no time and no program, so both must come from the log at append
        // time.
        QCOMPARE(second.value("program").toString(), QCoreApplication::applicationName());
        const QDateTime time = QDateTime::fromString(second.value("time").toString(), Qt::ISODateWithMs);
        QVERIFY(qAbs(time.msecsTo(QDateTime::currentDateTimeUtc())) < 60000);
        QVERIFY(second.value("time").toString().endsWith(QLatin1Char('Z')));
        // A record without an image leaves the image members out altogether instead of writing
        // zero.
        QVERIFY(!second.contains("imageSize"));
        QCOMPARE(second.value("error").toObject(),
                 (QJsonObject{{"type", "ferro"}, {"code", -30009}, {"message", "not updated"}}));

        // An empty filter lets every line through.
        const QList<ZvCommissioningLogEntry> entries = ZvCommissioningLogReader::read(m_path, {}, err);
        QVERIFY(err.isSuccess());
        QCOMPARE(entries.size(), 2);
        // The first record comes back equal member by member to the one written.
        QCOMPARE(entries.at(0).record.toJson(), sampleWrite().toJson());
        QCOMPARE(entries.at(1).record.error, failed.error);
        QCOMPARE(entries.at(1).record.firmwareFile, failed.firmwareFile);
        // Entry line numbers count from 1 and follow the file's own lines.
        QCOMPARE(entries.at(1).line, 2);
    }

    void appendNeverRewrites()
    {
        // Whatever is there stays byte for byte, even what is not a record.
        const QByteArray before = "written by someone else\n";
        appendBytes(m_path, before);
        XwError err;
        ZvCommissioningLog::append(sampleWrite(), err);
        QVERIFY(err.isSuccess());
        const QByteArray after = readAll(m_path);
        QVERIFY(after.startsWith(before));
        // The new record follows the foreign text directly: one line plus its newline, nothing
        // rewritten before it.
        QCOMPARE(after.mid(before.size()), sampleWrite().toLine() + '\n');
    }

    void tornLastLineIsReportedAndRepaired()
    {
        XwError err;
        ZvCommissioningLog::append(sampleWrite(), err);
        // A writer killed in the middle of its line.
        const QByteArray torn = sampleWrite().toLine().left(40);
        appendBytes(m_path, torn);

        // A torn line is not an error of the read; it comes back as a damaged entry.
        QList<ZvCommissioningLogEntry> entries = ZvCommissioningLogReader::read(m_path, {}, err);
        QVERIFY(err.isSuccess());
        QCOMPARE(entries.size(), 2);
        QVERIFY(!entries.at(0).isDamaged());
        QVERIFY(entries.at(1).isDamaged());
        QCOMPARE(entries.at(1).line, 2);
        // The damaged entry keeps its line number, the raw text and a reason.
        QCOMPARE(entries.at(1).text, QString::fromUtf8(torn));
        QVERIFY(!entries.at(1).reason.isEmpty());

        // The next line starts on a line of its own: only the torn one is lost.
        ZvCommissioningLog::append(sampleWrite(), err);
        QVERIFY(err.isSuccess());
        entries = ZvCommissioningLogReader::read(m_path, {}, err);
        QCOMPARE(entries.size(), 3);
        QVERIFY(entries.at(1).isDamaged());
        QVERIFY(!entries.at(2).isDamaged());
        QCOMPARE(entries.at(2).line, 3);
    }

    // Each row is a line the reader must report as damaged: not JSON, not an object, required
    // members missing or unreadable, a result that contradicts the error member, and a line of
    // more than 100000 bytes.
    void damagedLines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("not JSON") << QByteArray("garbage");
        QTest::newRow("not an object") << QByteArray("[1,2]");
        QTest::newRow("no time") << QByteArray(R"({"operation":"write","result":"ok"})");
        QTest::newRow("bad time") << QByteArray(R"({"time":"yesterday","operation":"write","result":"ok"})");
        QTest::newRow("no operation") << QByteArray(R"({"time":"2024-03-05T10:20:30.456Z","result":"ok"})");
        QTest::newRow("unknown result")
            << QByteArray(R"({"time":"2024-03-05T10:20:30.456Z","operation":"write","result":"maybe"})");
        QTest::newRow("error without code")
            << QByteArray(R"({"time":"2024-03-05T10:20:30.456Z","operation":"write","result":"error","error":{}})");
        QTest::newRow("ok with an error") << QByteArray(
            R"({"time":"2024-03-05T10:20:30.456Z","operation":"write","result":"ok","error":{"code":5}})");
        QTest::newRow("too long") << QByteArray(R"({"time":")") + QByteArray(100000, 'x') + "\"}";
    }

    void damagedLines()
    {
        QFETCH(QByteArray, line);
        // File layout: 1 good record, 2 empty, 3 the row's line, 4 good record.
        appendBytes(m_path, sampleWrite().toLine() + "\n\n" + line + '\n' + sampleWrite().toLine() + '\n');
        XwError err;
        const QList<ZvCommissioningLogEntry> entries = ZvCommissioningLogReader::read(m_path, {}, err);
        QVERIFY(err.isSuccess());
        QCOMPARE(entries.size(), 3); // the empty line is skipped
        QVERIFY(!entries.at(0).isDamaged());
        QVERIFY(entries.at(1).isDamaged());
        // The skipped empty line still counts, so the damaged line is 3 and the next record is 4.
        QCOMPARE(entries.at(1).line, 3);
        // The text kept for a damaged line is bounded by DamagedTextLength plus one character, so
        // the 100000-byte row does not come back whole.
        QVERIFY(entries.at(1).text.size() <= ZvCommissioningLogReader::DamagedTextLength + 1);
        QVERIFY(!entries.at(2).isDamaged());
        QCOMPARE(entries.at(2).line, 4);
    }

    // Members the record does not know survive in the entry's JSON.
    void unknownMembersAreKept()
    {
        QJsonObject json = sampleWrite().toJson();
        json.insert(QStringLiteral("operator"), QStringLiteral("someone"));
        const QByteArray line = QJsonDocument(json).toJson(QJsonDocument::Compact);
        QBuffer buffer;
        buffer.setData(line); // no newline at the end: still whole
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        // This overload reads any QIODevice and takes no error argument.
        const QList<ZvCommissioningLogEntry> entries = ZvCommissioningLogReader::read(buffer, {});
        QCOMPARE(entries.size(), 1);
        QVERIFY(!entries.at(0).isDamaged());
        QCOMPARE(entries.at(0).json.value("operator").toString(), QStringLiteral("someone"));
    }

    // An absent log is simply empty: no entries and no error.
    void missingLogIsEmpty()
    {
        XwError err;
        QVERIFY(ZvCommissioningLogReader::read(m_path, {}, err).isEmpty());
        QVERIFY(err.isSuccess());
    }

    void unreadableLogIsAnError()
    {
        // A directory at the log's path cannot be read as a file.
        QVERIFY(QDir().mkpath(m_path)); // a directory where the file should be
        XwError err;
        ZvCommissioningLogReader::read(m_path, {}, err);
        // The failure carries the log's own error type and the CannotRead code.
        QCOMPARE(err.code(), int(ZvCommissioningLog::CannotRead));
        QCOMPARE(err.type(), ZvCommissioningLog::errorType());
        // Removes the directory again.
        QVERIFY(QDir().rmdir(m_path));
    }

    void failureNeverStopsTheCaller()
    {
        // The log's directory cannot be made: a file is in its way.
        const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
        appendBytes(blocker, "x");
        // The log would live under a regular file, so its directory can never be made.
        qputenv(ZvCommissioningLog::PathVariable, (blocker + QStringLiteral("/log.jsonl")).toLocal8Bit());
        XwError err;
        ZvCommissioningLog::append(sampleWrite(), err);
        // The failure names the path it could not open.
        QCOMPARE(err.code(), int(ZvCommissioningLog::CannotOpen));
        QVERIFY(err.text().contains(blocker));

        // append with its own error leaves lastFailure untouched; only record(), which returns
        // nothing, keeps its failure there.
        QVERIFY(ZvCommissioningLog::lastFailure().isSuccess());
        ZvCommissioningLog::record(sampleWrite());
        QCOMPARE(ZvCommissioningLog::lastFailure().code(), int(ZvCommissioningLog::CannotOpen));
    }

    void filters_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("since");
        QTest::addColumn<QList<int>>("lines");
        QTest::newRow("none") << QString() << QString() << QList<int>{1, 2, 3, 4};
        QTest::newRow("serial") << "A1" << QString() << QList<int>{1, 3, 4};
        QTest::newRow("date") << QString() << "2024-03-06" << QList<int>{3, 4};
        QTest::newRow("date and time") << QString() << "2024-03-06T12:00:00Z" << QList<int>{4};
        QTest::newRow("offset") << QString() << "2024-03-06T13:00:00+02:00" << QList<int>{3, 4};
        QTest::newRow("both") << "A1" << "2024-03-05T23:15:00Z" << QList<int>{3, 4};
    }

    void filters()
    {
        QFETCH(QString, serial);
        QFETCH(QString, since);
        QFETCH(QList<int>, lines);
        // All times in UTC, so the offset row shows the parser converting to UTC.
        const QDateTime times[] = {QDateTime(QDate(2024, 3, 5), QTime(23, 0), Qt::UTC),
                                   QDateTime(QDate(2024, 3, 5), QTime(23, 30), Qt::UTC),
                                   QDateTime(QDate(2024, 3, 6), QTime(11, 0), Qt::UTC),
                                   QDateTime(QDate(2024, 3, 6), QTime(12, 0), Qt::UTC)};
        const QString serials[] = {"A1", "B2", "A1", "A1"};
        QByteArray bytes;
        for (int i = 0; i < 4; ++i) {
            ZvCommissioningRecord r = sampleWrite();
            r.time = times[i];
            r.serial = serials[i];
            bytes += r.toLine() + '\n';
        }
        // A damaged line belongs to no module and no time: always listed.
        bytes += "torn";
        appendBytes(m_path, bytes);

        ZvCommissioningLogReader::Filter filter;
        filter.serial = serial;
        // An empty "since" means no time filter; every other row must parse.
        if (!since.isEmpty()) {
            filter.since = ZvCommissioningLogReader::parseSince(since);
            QVERIFY(filter.since.isValid());
        }
        XwError err;
        const QList<ZvCommissioningLogEntry> entries = ZvCommissioningLogReader::read(m_path, filter, err);
        QList<int> got;
        // Only whole records are compared with the expected lines.
        for (const ZvCommissioningLogEntry &entry : entries) {
            if (!entry.isDamaged())
                got << entry.line;
        }
        QCOMPARE(got, lines);
        // The damaged line is listed whatever the filter, and stays last.
        QVERIFY(entries.last().isDamaged());
        QCOMPARE(entries.last().line, 5);
    }

    // Texts parseSince must refuse: empty, words, a date without day, a day February lacks, a time
    // without date.
    void badSince_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("words") << "last week";
        QTest::newRow("no day") << "2024-03";
        QTest::newRow("bad day") << "2024-02-30";
        QTest::newRow("time only") << "12:00";
    }

    void badSince()
    {
        QFETCH(QString, text);
        // An invalid QDateTime is the parser's only way of saying no.
        QVERIFY(!ZvCommissioningLogReader::parseSince(text).isValid());
    }

    void killedWriterLeavesWholeLines()
    {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Runs in the child before it starts the program: the child is killed if the test process
        // dies first, so no writer outlives the test.
        child.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        child.start(QCoreApplication::applicationFilePath(),
                    {QLatin1String(ChildOption), QStringLiteral("k"), QStringLiteral("1000000"), QStringLiteral("1")});
        QVERIFY(child.waitForStarted());
        // Waits up to a minute for at least 50 lines before killing.
        QTRY_VERIFY_WITH_TIMEOUT(readAll(m_path).count('\n') >= 50, 60000);
        // On Unix this is SIGKILL: the writer gets no chance to finish its line.
        child.kill();
        QVERIFY(child.waitForFinished(5000));

        XwError err;
        QList<ZvCommissioningLogEntry> entries = ZvCommissioningLogReader::read(m_path, {}, err);
        QVERIFY(entries.size() >= 50);
        // At most the very last line can be torn, and it is said to be.
        for (qsizetype i = 0; i + 1 < entries.size(); ++i)
            QVERIFY2(!entries.at(i).isDamaged(), qPrintable(entries.at(i).text));
        // An append after the kill reads back intact as the last entry, even behind a torn tail.
        ZvCommissioningLog::append(sampleWrite(), err);
        entries = ZvCommissioningLogReader::read(m_path, {}, err);
        QVERIFY(err.isSuccess());
        QCOMPARE(entries.last().record.toJson(), sampleWrite().toJson());
    }

    // Four writers of 150 records each; every line must come back whole and in its writer's order.
    void concurrentWritersNeverInterleave()
    {
        // Two processes with two threads each, all appending at once.
        constexpr int Count = 150;
        QList<QProcess *> children;
        // Tags p and q with two threads each give serials p-0, p-1, q-0 and q-1.
        for (const char *tag : {"p", "q"}) {
            auto *child = new QProcess(this);
            child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
            child->start(QCoreApplication::applicationFilePath(),
                         {QLatin1String(ChildOption), QLatin1String(tag), QString::number(Count), QStringLiteral("2")});
            children << child;
        }
        for (QProcess *child : children) {
            // Up to two minutes each; a qFatal in a child would show as an abnormal exit or a
            // nonzero code.
            QVERIFY(child->waitForFinished(120000));
            QCOMPARE(child->exitStatus(), QProcess::NormalExit);
            QCOMPARE(child->exitCode(), 0);
        }

        XwError err;
        const QList<ZvCommissioningLogEntry> entries = ZvCommissioningLogReader::read(m_path, {}, err);
        QVERIFY(err.isSuccess());
        // 4 writers times 150 records: 600 entries.
        QCOMPARE(entries.size(), 4 * Count);
        // The next instance expected per serial; operator[] starts each at 0.
        QHash<QString, int> next;
        for (const ZvCommissioningLogEntry &entry : entries) {
            QVERIFY2(!entry.isDamaged(), qPrintable(entry.text));
            // 6000 characters each: no line was cut short or merged with another.
            QCOMPARE(entry.record.program.size(), 6000);
            // Each writer's lines arrive whole and in its own order.
            QCOMPARE(entry.record.instance.toInt(), next[entry.record.serial]++);
        }
        // Exactly the four writers, no stray serial.
        QCOMPARE(next.size(), 4);
        // Nothing else but, now and then, an empty line: a writer that looked
        // at the end of the file while another's line was half copied in
        // took it for torn and started its own on a fresh line.
        int records = 0;
        // Counts the raw lines, so any non-empty line that was not a record would show here.
        for (const QByteArray &line : readAll(m_path).split('\n'))
            records += line.isEmpty() ? 0 : 1;
        QCOMPARE(records, 4 * Count);
    }
};

// One program, two roles: with the child option first it only appends records and exits before
// QtTest sees the arguments; otherwise it runs the tests.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() > 1 && args.at(1) == QLatin1String(ChildOption))
        return runChild(args.mid(2));
    // The test object is made after QCoreApplication exists, which applicationFilePath and the
    // environment calls rely on.
    TestZvCommissioningLog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zvcommissioninglog.moc"
