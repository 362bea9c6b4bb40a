/*
 * Tests zvctl report end to end on a two-module configuration document that initTestCase builds
 * once, recording each device's serial and ReportFixture checksum. runReport returns zvctl's JSON
 * answer only on exit 0 and logs standard error otherwise. The HTML and PDF tests compare the
 * answer's format, module count, output path and byte count with the written file, then look for
 * every recorded serial and checksum in it, reading the PDF back with pdfinfo and pdftotext. The
 * error rows require exit 1, one error line and an unchanged folder, and the usage rows require
 * exit 2.
 */
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/report/reportfixture.h"
#include "tests/testenvironment.h"
#include "zvctlrunner.h"

// `zvctl report` as a user runs it: zvctl hands the work to zvreport beside
// it and passes its answer through.
class tst_ZvctlReport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_doc;
    // m_serials and m_crcs are filled in device order, one entry per device.
    QStringList m_serials;
    QStringList m_crcs;

    // Returns an empty array when the file cannot be opened.
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Runs a Debian tool on the PDF; its standard output, or an empty text.
    static QString poppler(const QString &tool, const QStringList &arguments, int &exitCode)
    {
        QProcess process;
        process.start(QStandardPaths::findExecutable(tool), arguments);
        // exitCode is -1 when the tool does not finish within 60 seconds or does not exit
        // normally.
        exitCode = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit ? process.exitCode()
                                                                                                     : -1;
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QJsonObject runReport(const QString &out, const QStringList &extra = {})
    {
        // Uses a 120-second limit instead of the runner's 30-second default.
        const ZvctlRun run = runZvctl(QStringList{QStringLiteral("report"), m_doc, QStringLiteral("-o"), out} + extra, 120000);
        if (run.exitCode != 0)
            qWarning("%s", run.err.constData());
        // An empty object on failure makes callers' value comparisons fail instead of crashing.
        return run.exitCode == 0 ? QJsonDocument::fromJson(run.out).object() : QJsonObject();
    }

private Q_SLOTS:
    void initTestCase()
    {
        HLConfig doc;
        XwError err;
        ReportFixture::fillTwoModules(doc, err);
        // The file name contains a space, so the path must be passed on intact as a single
        // argument.
        m_doc = m_dir.filePath(QStringLiteral("two modules.zvcfg"));
        doc.saveToFile(m_doc, err);
        QVERIFY2(err.isSuccess(), qPrintable(err.text()));
        for (const HLConfigDevice *d : doc.devicesCtl()->allDevices()) {
            m_serials << d->reference()->serial();
            m_crcs << ReportFixture::crc32(*d);
        }
    }

    void html()
    {
        const QString out = m_dir.filePath(QStringLiteral("report.html"));
        const QJsonObject answer = runReport(out, {QStringLiteral("--language"), QStringLiteral("en")});
        QCOMPARE(answer.value(QStringLiteral("format")).toString(), QStringLiteral("html"));
        QCOMPARE(answer.value(QStringLiteral("modules")).toInt(), 2);
        QCOMPARE(answer.value(QStringLiteral("output")).toString(), out);
        const QByteArray html = read(out);
        // The reported byte count must equal the size of the file actually written.
        QCOMPARE(answer.value(QStringLiteral("bytes")).toInteger(), html.size());
        QVERIFY(html.startsWith("<!DOCTYPE html>"));
        for (const QString &text : m_serials + m_crcs)
            QVERIFY2(html.contains(text.toUtf8()), qPrintable(text));
    }

    void pdfReadsBackWithTheSameSerialsAndChecksums()
    {
        // The test is skipped, not failed, when the tools are missing.
        ZV_REQUIRE_ENVIRONMENT(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
                                   && !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty(),
                               "pdftotext and pdfinfo (Debian's poppler-utils) are not installed");
        const QString out = m_dir.filePath(QStringLiteral("report.pdf"));
        const QJsonObject answer = runReport(out, {QStringLiteral("--language"), QStringLiteral("en")});
        QCOMPARE(answer.value(QStringLiteral("format")).toString(), QStringLiteral("pdf"));
        const int pages = answer.value(QStringLiteral("pages")).toInt();
        // The PDF is expected to run to at least three pages.
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
        QCOMPARE(answer.value(QStringLiteral("bytes")).toInteger(), QFileInfo(out).size());

        int exitCode = -1;
        const QString info = poppler(QStringLiteral("pdfinfo"), {out}, exitCode);
        QCOMPARE(exitCode, 0);
        // pdfinfo's Pages line must match the page count that zvctl reported.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))), qPrintable(info));
        QVERIFY(info.contains(QStringLiteral("Configuration report")));
        // -layout keeps the text arrangement, and "-" sends the text to standard output.
        const QString text = poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), out, QStringLiteral("-")}, exitCode);
        QCOMPARE(exitCode, 0);
        for (const QString &expected : m_serials + m_crcs)
            QVERIFY2(text.contains(expected), qPrintable(expected));
        // The text "Event 16" must appear in the PDF.
        QVERIFY(text.contains(QStringLiteral("Event 16")));
    }

    void russianUserGetsARussianReport()
    {
        // A Cyrillic output file name, so the path must survive non-ASCII characters.
        const QString out = m_dir.filePath(QStringLiteral("отчёт.html"));
        QCOMPARE(runReport(out, {QStringLiteral("--language"), QStringLiteral("ru")}).value(QStringLiteral("modules")).toInt(), 2);
        const QString html = QString::fromUtf8(read(out));
        QVERIFY(html.contains(QStringLiteral("<html lang=\"ru\">")));
        QVERIFY(html.contains(QStringLiteral("Отчёт о конфигурации")));
        QVERIFY(html.contains(QStringLiteral("Виброускорение")));
        // The English heading must be absent, so the whole report follows the language option.
        QVERIFY(!html.contains(QStringLiteral("Measurements")));
    }

    void errors_data()
    {
        QTest::addColumn<QString>("doc");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("error");
        // An empty doc column means the good document from initTestCase, so only the output path
        // is at fault.
        QTest::newRow("no such document") << "missing.zvcfg" << "r.pdf" << "error: HL -200: ";
        QTest::newRow("not a document") << "garbage.zvcfg" << "r.html" << "error: HL -12: ";
        QTest::newRow("output folder missing") << "" << "no/such/folder/r.pdf" << "error: HL -201: ";
        QTest::newRow("output is a folder") << "" << "taken.html" << "error: HL -201: ";
    }

    void errors()
    {
        QFETCH(QString, doc);
        QFETCH(QString, out);
        QFETCH(QString, error);
        QTemporaryDir dir;
        QFile garbage(dir.filePath(QStringLiteral("garbage.zvcfg")));
        // Truncated JSON: the array is opened and never closed.
        QVERIFY(garbage.open(QIODevice::WriteOnly) && garbage.write("{\"Version\": 2, \"ConfigDevicesCtl\": [") > 0);
        garbage.close();
        // A directory occupies the output name, so writing the report there has to fail.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.html")));
        // The listing before the run is compared after it, so any leftover or temporary file shows
        // up.
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        const ZvctlRun run = runZvctl({QStringLiteral("report"), doc.isEmpty() ? m_doc : dir.filePath(doc),
                                       QStringLiteral("-o"), dir.filePath(out)},
                                      120000);
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.startsWith(error.toUtf8()) && run.err.count('\n') == 1, run.err.constData());
        // Nothing was left behind, not even a partial file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        // Nothing may have been written inside the directory that blocked the output.
        QVERIFY(QDir(dir.filePath(QStringLiteral("taken.html"))).isEmpty());
    }

    void usage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no output") << QStringList{QStringLiteral("doc.zvcfg")};
        // Only the .html and .pdf extensions choose a format; .txt is expected to give exit 2.
        QTest::newRow("other format") << QStringList{QStringLiteral("doc.zvcfg"), QStringLiteral("-o"), QStringLiteral("r.txt")};
        QTest::newRow("two documents")
            << QStringList{QStringLiteral("a.zvcfg"), QStringLiteral("b.zvcfg"), QStringLiteral("-o"), QStringLiteral("r.pdf")};
    }

    void usage()
    {
        QFETCH(QStringList, arguments);
        const ZvctlRun run = runZvctl(QStringList{QStringLiteral("report")} + arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
    }
};

QTEST_MAIN(tst_ZvctlReport)
#include "tst_zvctl_report.moc"
