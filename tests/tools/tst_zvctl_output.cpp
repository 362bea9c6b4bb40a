// Where zvctl's -o outputs go: a regular file is replaced atomically, a FIFO
// or device is written straight (and stays what it was), "-" is standard
// output with nothing else on it, and a short write is a failure.
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include "tests/modlink/zvsimprocess.h"
#include "zvctlrunner.h"

class tst_ZvctlOutput : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Serves read-config. initTestCase starts it on port 0, and target() uses the port the
    // simulator reports.
    ZvSimProcess m_sim;
    QString m_config; // module configuration JSON of a 2,0,3,0 module
    QString m_image;  // its image
    QString m_doc;    // a configuration document

    // read-config's address, built from the simulator's actual port.
    QString target() const { return QStringLiteral("127.0.0.1:%1").arg(m_sim.port()); }

    // The commands, each with "OUT" where its -o value goes.
    QStringList command(const QString &name) const
    {
        const QString type = QStringLiteral("2,0,3,0");
        if (name == QLatin1String("new-config"))
            return {"new-config", "--module-type", type, "-o", "OUT"};
        if (name == QLatin1String("encode"))
            return {"encode", "--module-type", type, m_config, "-o", "OUT"};
        if (name == QLatin1String("decode"))
            return {"decode", "--module-type", type, m_image, "-o", "OUT"};
        if (name == QLatin1String("doc-resave"))
            return {"doc-resave", m_doc, "-o", "OUT"};
        return {"read-config", target(), "-o", "OUT"};
    }

    // Puts the output path in place of the first "OUT" entry of the template.
    static QStringList withOutput(QStringList args, const QString &output)
    {
        args.replace(args.indexOf(QStringLiteral("OUT")), output);
        return args;
    }

    static QByteArray readAll(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // What the command writes into a fresh regular file.
    QByteArray expected(const QString &name)
    {
        const QString path = m_dir.filePath(name + QStringLiteral(".expected"));
        const ZvctlRun run = runZvctl(withOutput(command(name), path));
        [&] { QCOMPARE(run.exitCode, 0); }();
        return readAll(path);
    }

    // One row per command, shared by the three data-driven tests.
    static void addCommandRows()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"new-config", "encode", "decode", "doc-resave", "read-config"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_sim.start({QStringLiteral("127.0.0.1:0,type=2,rev=3,serial=OUT1")}));
        m_config = m_dir.filePath("config.json");
        // The configuration and image are produced by zvctl itself, so encode and decode get input
        // they accept.
        QCOMPARE(runZvctl({"new-config", "--module-type", "2,0,3,0", "-o", m_config}).exitCode, 0);
        m_image = m_dir.filePath("config.img");
        QCOMPARE(runZvctl({"encode", "--module-type", "2,0,3,0", m_config, "-o", m_image}).exitCode, 0);
        // The document comes from the source tree, located through ZV_SOURCE_DIR.
        m_doc = QDir(qEnvironmentVariable("ZV_SOURCE_DIR")).filePath("fuzz/corpus/fuzz_zvcfgdocument/two-devices.zvcfg");
        QVERIFY(QFile::exists(m_doc));
    }

    void cleanupTestCase() { m_sim.stop(); }

    void intoFifo_data() { addCommandRows(); }
    void intoFifo()
    {
        QFETCH(QString, name);
        const QByteArray want = expected(name);
        // An empty reference would make the FIFO comparison pass trivially.
        QVERIFY(!want.isEmpty());
        const QString fifo = m_dir.filePath(name + QStringLiteral(".fifo"));
        // Removes any leftover from an earlier run, since mkfifo fails when the path exists.
        QFile::remove(fifo);
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

        // The reader starts first because opening a FIFO for writing blocks until a reader has it
        // open.
        QProcess reader;
        reader.start(QStringLiteral("cat"), {fifo});
        QVERIFY(reader.waitForStarted());
        const ZvctlRun run = runZvctl(withOutput(command(name), fifo));
        // cat is killed after five seconds so that a stalled reader cannot hang the test.
        if (!reader.waitForFinished(5000))
            reader.kill();
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(reader.readAllStandardOutput(), want);
        struct stat st = {};
        QCOMPARE(::stat(QFile::encodeName(fifo).constData(), &st), 0);
        // Checked after the run: an atomic replace would have turned the path into a regular file.
        QVERIFY2(S_ISFIFO(st.st_mode), "the FIFO was replaced");
    }

    void toStandardOutput_data() { addCommandRows(); }
    void toStandardOutput()
    {
        QFETCH(QString, name);
        const QByteArray want = expected(name);
        const ZvctlRun run = runZvctl(withOutput(command(name), QStringLiteral("-")));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, want); // the output alone, no summary
        QVERIFY(run.err.isEmpty());
        // "-" means standard output, so no file of that name may appear in the working directory.
        QVERIFY(!QFile::exists(QStringLiteral("-")));
    }

    void shortWriteFails_data() { addCommandRows(); }
    void shortWriteFails()
    {
        QFETCH(QString, name);
        // A device that takes nothing: every write fails with "no space".
        const ZvctlRun run = runZvctl(withOutput(command(name), QStringLiteral("/dev/full")));
        // Failure means exit 1, exactly one error line and nothing on standard output.
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.startsWith("error: ") && run.err.count('\n') == 1, run.err.constData());
        QVERIFY(run.out.isEmpty());
    }

    void intoDevNull()
    {
        const ZvctlRun run = runZvctl(withOutput(command(QStringLiteral("new-config")), QStringLiteral("/dev/null")));
        QCOMPARE(run.exitCode, 0);
        struct stat st = {};
        QCOMPARE(::stat("/dev/null", &st), 0);
        // /dev/null must still be a character device after the run, not replaced by a file.
        QVERIFY(S_ISCHR(st.st_mode));
    }
};

QTEST_GUILESS_MAIN(tst_ZvctlOutput)
#include "tst_zvctl_output.moc"
