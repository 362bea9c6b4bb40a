/*
 * Checks that the line reader splits the boot utility's output into the same lines however the
 * bytes are chunked. It also checks that each line and the buffered remainder stay within
 * MaxLineBytes. The helper feeds the output piece by piece and records the largest pendingSize
 * after each feed. It then calls finish to flush an unterminated last line.
 */
#include <QtTest>

#include "firmware/qferrolinereader.h"

// Lines of the boot utility's output whatever the chunks they arrive in.
class TestQFerroLineReader : public QObject
{
    Q_OBJECT

    static QList<QByteArray> read(const QByteArray &output, qsizetype chunk, qsizetype *maxPending = nullptr)
    {
        QFerroLineReader reader;
        QList<QByteArray> lines;
        const auto onLine = [&lines](const QByteArray &line) { lines << line; };
        // mid clamps the last piece, so a chunk larger than the output feeds it in one call.
        for (qsizetype at = 0; at < output.size(); at += chunk) {
            reader.feed(output.mid(at, chunk), onLine);
            if (maxPending)
                *maxPending = qMax(*maxPending, reader.pendingSize());
        }
        // Without finish, a last line lacking its line end would never reach onLine.
        reader.finish(onLine);
        return lines;
    }

private Q_SLOTS:
    void lines_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QList<QByteArray>>("lines");
        const QByteArray longLine(10000, 'x');
        QTest::newRow("plain") << QByteArray("a:b\nc:d\n") << QList<QByteArray>{"a:b", "c:d"};
        QTest::newRow("no final line end") << QByteArray("a:b\nc:d") << QList<QByteArray>{"a:b", "c:d"};
        QTest::newRow("empty lines") << QByteArray("\n\na\n") << QList<QByteArray>{"", "", "a"};
        QTest::newRow("over-long line cut, next whole")
            << QByteArray(longLine + "\nnext\n")
            << QList<QByteArray>{longLine.left(QFerroLineReader::MaxLineBytes), "next"};
        QTest::newRow("over-long last line without end")
            << QByteArray("a\n" + longLine) << QList<QByteArray>{"a", longLine.left(QFerroLineReader::MaxLineBytes)};
        QTest::newRow("exactly the bound") << QByteArray(QByteArray(QFerroLineReader::MaxLineBytes, 'y') + "\nz")
                                           << QList<QByteArray>{QByteArray(QFerroLineReader::MaxLineBytes, 'y'), "z"};
    }

    void lines()
    {
        QFETCH(QByteArray, output);
        QFETCH(QList<QByteArray>, lines);
        // Chunks of 1 and 3 split lines everywhere, 4095 and 4096 sit on either side of a power of
        // two, and 100000 exceeds every output.
        for (qsizetype chunk : {qsizetype(1), qsizetype(3), qsizetype(4095), qsizetype(4096), qsizetype(100000)}) {
            qsizetype maxPending = 0;
            QCOMPARE(read(output, chunk, &maxPending), lines);
            // The buffer must never hold more than one bounded line, even while an over-long line
            // is being dropped.
            QVERIFY(maxPending <= QFerroLineReader::MaxLineBytes);
        }
    }
};

QTEST_GUILESS_MAIN(TestQFerroLineReader)
#include "tst_qferrolinereader.moc"
