/*
 * Runs zvctl doc-check on documents built with ConfCheckFixture and saved through HLConfig, or on
 * raw bytes written straight to disk, and checks the "problems" JSON and exit codes.
 * problemsAreListed breaks a clean fixture document in three ways and expects three problems in a
 * fixed order with a fixed set of keys. Unloadable files must give exit 1, no stdout and a single
 * newline-terminated error line. Bad arguments must point to zvctl --help, and the help text must
 * list the command.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/confcheck/confcheckfixture.h"
#include "xwmeas/zvmeasconfig.h"
#include "zvctlrunner.h"

// doc-check: {"problems": [...]} and exit 0 for a clean document, 3 when it
// finds a problem, 1 (one error line) when the file cannot be loaded, 2 on
// bad arguments.
class TestZvctlDocCheck : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Returns an empty path when saveToFile reports an error.
    QString save(HLConfig &doc, const QString &name)
    {
        const QString path = m_dir.filePath(name);
        XwError err;
        doc.saveToFile(path, err);
        return err.isSuccess() ? path : QString();
    }

    // Returns an empty path when the file cannot be opened or fewer bytes than given were written.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    // An empty array when the output is not a JSON object holding "problems".
    static QJsonArray problems(const ZvctlRun &run)
    {
        return QJsonDocument::fromJson(run.out).object().value(QStringLiteral("problems")).toArray();
    }

private Q_SLOTS:
    void cleanDocument()
    {
        HLConfig doc;
        QVERIFY(ConfCheckFixture::build(doc));
        const QString path = save(doc, QStringLiteral("clean.zvcfg"));
        QVERIFY(!path.isEmpty());
        const ZvctlRun run = runZvctl({"doc-check", path});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        // The whole output must equal an object holding only an empty "problems" array.
        QCOMPARE(QJsonDocument::fromJson(run.out).object(), (QJsonObject{{"problems", QJsonArray()}}));
    }

    void problemsAreListed()
    {
        HLConfig doc;
        QVERIFY(ConfCheckFixture::build(doc));
        HLConfigDevice *second = doc.devicesCtl()->findByInstanceText(QStringLiteral("Device2"));
        // A custom name changes displayName(), which the problem's "module" field must follow.
        second->setCustomName(QStringLiteral("Pump"));
        // A minimum of 30 above the 25 mm/s maximum on Device1 gives the range-order error.
        ConfCheckFixture::zv(doc, QStringLiteral("Device1"))->acq()->channel(1)->measByNumber(1)->setMinValue(30);
        // Pointing the relay's control event at number 4 gives the unbound-reference problem.
        ConfCheckFixture::relay(doc)->controlEvent()->setEventNum(4);
        // The added, empty event on Device2 gives the scheme-empty warning.
        ConfCheckFixture::zv(doc, QStringLiteral("Device2"))->events()->addEvent();
        const QString path = save(doc, QStringLiteral("broken.zvcfg"));
        QVERIFY(!path.isEmpty());

        const ZvctlRun run = runZvctl({"doc-check", path});
        QCOMPARE(run.exitCode, 3);
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        const QJsonArray list = problems(run);
        // Exactly three problems, in the order range-order, unbound-reference and scheme-empty.
        QCOMPARE(list.size(), 3);
        const QJsonObject range = list.at(0).toObject();
        QCOMPARE(range.value("severity").toString(), QStringLiteral("error"));
        QCOMPARE(range.value("kind").toString(), QStringLiteral("range-order"));
        QCOMPARE(range.value("instance").toString(), QStringLiteral("Device1"));
        QCOMPARE(range.value("place").toArray(), (QJsonArray{"Channel 2", "Velocity"}));
        QCOMPARE(range.value("message").toString(), QStringLiteral("The minimum 30 mm/s is above the maximum 25 mm/s"));
        QCOMPARE(list.at(1)["kind"].toString(), QStringLiteral("unbound-reference"));
        QCOMPARE(list.at(1)["place"].toArray(), (QJsonArray{"Low Power Relay 1", "Control event"}));
        const QJsonObject empty = list.at(2).toObject();
        QCOMPARE(empty.value("severity").toString(), QStringLiteral("warning"));
        QCOMPARE(empty.value("kind").toString(), QStringLiteral("scheme-empty"));
        QCOMPARE(empty.value("instance").toString(), QStringLiteral("Device2"));
        QCOMPARE(empty.value("module").toString(), second->displayName());
        // The key set must match exactly, so no field may be added or dropped unnoticed.
        const QStringList keys = empty.keys();
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()),
                 (QSet<QString>{"severity", "kind", "instance", "module", "place", "message"}));
    }

    void unloadableDocuments_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
        QTest::addColumn<QByteArray>("errorStart");
        QTest::newRow("missing file") << QByteArray() << QByteArray("error: HL -200: ");
        // Truncated JSON; only the generic "error: " prefix is checked.
        QTest::newRow("not JSON") << QByteArray("{\"Version\":") << QByteArray("error: ");
        // Two modules at one address: the loader refuses the document.
        const XwMeas::ZvDeviceRefIpAddr ref = ipRef(QStringLiteral("127.0.0.1"));
        QTest::newRow("same address twice")
            << documentBytes({deviceElement(ref, idConfig(QStringLiteral("Device1"))),
                              deviceElement(ref, idConfig(QStringLiteral("Device2")))})
            << QByteArray("error: HL ");
    }

    void unloadableDocuments()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, errorStart);
        // An empty row points at a file that is never created.
        const QString path = bytes.isEmpty() ? m_dir.filePath(QStringLiteral("missing.zvcfg"))
                                             : write(QStringLiteral("bad.zvcfg"), bytes);
        QVERIFY(!path.isEmpty());
        const ZvctlRun run = runZvctl({"doc-check", path});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.startsWith(errorStart), run.err.constData());
        // Exactly one line, ending in a newline.
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(run.err.endsWith('\n'));
    }

    void badArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no file") << QStringList{"doc-check"};
        QTest::newRow("two files") << QStringList{"doc-check", "a.zvcfg", "b.zvcfg"};
        QTest::newRow("unknown option") << QStringList{"doc-check", "--fast", "a.zvcfg"};
    }

    void badArguments()
    {
        QFETCH(QStringList, arguments);
        const ZvctlRun run = runZvctl(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        // The usage error must point the user to zvctl --help.
        QVERIFY(run.err.contains("zvctl --help"));
    }

    void listedInHelp()
    {
        const ZvctlRun run = runZvctl({"--help"});
        QCOMPARE(run.exitCode, 0);
        // The help text must carry the command with its argument.
        QVERIFY(run.out.contains("doc-check DOC.zvcfg"));
    }
};

QTEST_GUILESS_MAIN(TestZvctlDocCheck)
#include "tst_zvctl_doccheck.moc"
