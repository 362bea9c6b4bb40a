// Whole-file input and output: bounded reads, atomic saves over regular
// files and straight writes into FIFOs and devices.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include "hlconfig/hlconfig.h"
#include "hlconfig/hlfile.h"

// Every test works under m_dir, a temporary directory owned by the test object, so relative names
// from the tables and the FIFOs made for readers land there and are removed with it.
class tst_HLFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Reads the mode bits with stat; a missing path makes stat fail and gives false, so true also
    // shows that the node still exists after a save.
    static bool isFifo(const QString &path)
    {
        struct stat st = {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
    }

    // A FIFO at `name` with `reader` waiting to read it to the end.
    QString fifoWithReader(const char *name, QProcess &reader)
    {
        const QString fifo = m_dir.filePath(QLatin1String(name));
        // A failure here or in starting the reader returns an empty string, which callers reject
        // with isEmpty.
        if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0)
            return QString();
        // cat holds the read end open, so the writer's open can complete, and cat exits only once
        // the last writer closes, which is what waitForFinished later waits on.
        reader.start("cat", {fifo});
        return reader.waitForStarted() ? fifo : QString();
    }

private Q_SLOTS:
    void readLimits_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<qint64>("size"); // bytes written to a regular file first; -1: use `path` as it is
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<int>("result");
        // Exactly 1000 bytes against a limit of 1000 succeeds, so the limit is inclusive; the next
        // row adds one byte and fails.
        QTest::newRow("within") << "small" << qint64(1000) << qint64(1000) << int(HLFile::Result::Done);
        QTest::newRow("one byte over") << "over" << qint64(1001) << qint64(1000) << int(HLFile::Result::TooLarge);
        QTest::newRow("empty") << "empty" << qint64(0) << qint64(1000) << int(HLFile::Result::Done);
        // /dev/zero never reaches end of file, so this row finishes only if the read stops once
        // the 3 << 20 = 3145728 byte limit is passed.
        QTest::newRow("endless device") << "/dev/zero" << qint64(-1) << qint64(3 << 20) << int(HLFile::Result::TooLarge);
        QTest::newRow("missing") << "missing" << qint64(-1) << qint64(1000) << int(HLFile::Result::CannotOpen);
        QTest::newRow("directory") << "." << qint64(-1) << qint64(1000) << int(HLFile::Result::CannotOpen);
    }

    void readLimits()
    {
        QFETCH(QString, path);
        QFETCH(qint64, size);
        QFETCH(qint64, limit);
        QFETCH(int, result);
        // Relative names go under m_dir, and "." becomes m_dir itself; absolute device paths are
        // used as they are.
        if (!path.startsWith(QLatin1Char('/')))
            path = m_dir.filePath(path);
        if (size >= 0) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // f is closed when the block ends, before read opens the path.
            f.write(QByteArray(size, 'x'));
        }
        // A sentinel: a failed read must leave the output exactly as it was.
        QByteArray bytes("untouched");
        QCOMPARE(int(HLFile::read(path, limit, bytes)), result);
        // On success the sentinel is replaced in full, so the empty row expects size 0, not the
        // nine sentinel bytes.
        if (result == int(HLFile::Result::Done))
            QCOMPARE(bytes.size(), size);
        else
            QCOMPARE(bytes, QByteArray("untouched"));
    }

    // Renaming over a FIFO would replace it with a regular file that no
    // reader ever sees; the bytes go through it instead.
    void saveIntoFifo()
    {
        QProcess reader;
        const QString fifo = fifoWithReader("out.fifo", reader);
        QVERIFY(!fifo.isEmpty());
        QCOMPARE(int(HLFile::save(fifo, "through the pipe")), int(HLFile::Result::Done));
        QVERIFY(reader.waitForFinished(5000));
        QCOMPARE(reader.readAllStandardOutput(), QByteArray("through the pipe"));
        QVERIFY(isFifo(fifo));
    }

    void saveErrors_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("result");
        // /dev/full opens but rejects every write for lack of space, so the failure must come out
        // as CannotWrite rather than CannotCreate.
        QTest::newRow("device without space") << "/dev/full" << int(HLFile::Result::CannotWrite);
        QTest::newRow("directory") << "DIR" << int(HLFile::Result::CannotCreate);
        QTest::newRow("sink") << "/dev/null" << int(HLFile::Result::Done);
    }

    void saveErrors()
    {
        QFETCH(QString, path);
        QFETCH(int, result);
        // The DIR marker stands for m_dir's own path, a directory, which must give CannotCreate.
        if (path == QLatin1String("DIR"))
            path = m_dir.path();
        QCOMPARE(int(HLFile::save(path, QByteArray(4096, 'y'))), result);
    }

    // The document's own save takes the same way: a FIFO stays a FIFO.
    void documentSavedIntoFifo()
    {
        QProcess reader;
        const QString fifo = fifoWithReader("doc.fifo", reader);
        QVERIFY(!fifo.isEmpty());
        HLConfig doc;
        XwError err;
        doc.saveToFile(fifo, err);
        QVERIFY(err.isSuccess());
        QVERIFY(reader.waitForFinished(5000));
        // saveToBytes gives the text the FIFO must have received, byte for byte.
        QCOMPARE(reader.readAllStandardOutput(), doc.saveToBytes());
        QVERIFY(isFifo(fifo));
    }

    void documentLoadIsBounded()
    {
        HLConfig doc;
        XwError err;
        doc.loadFromFile("/dev/zero", err);
        // Loading /dev/zero ends only because the read is bounded; the error keeps this code and
        // names the path in its text.
        QCOMPARE(err.code(), -204);
        QCOMPARE(err.text(), QStringLiteral("File is too large: /dev/zero"));
    }
};

QTEST_GUILESS_MAIN(tst_HLFile)
#include "tst_hlfile.moc"
