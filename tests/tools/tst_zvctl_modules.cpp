/*
 * Runs zvctl's modules-write, modules-read, modules-reset, modules-bootmode, modules-watch and
 * check commands against simulated modules on loopback addresses. Each test starts its own
 * simulator set and writes a configuration document that lists one device per address, often
 * including addresses with no simulator behind them. modules() parses the single JSON answer on
 * standard output and yields its modules array only when the operation field matches. The tests
 * expect exit 0 on success, 1 when a module fails and 2 for bad arguments. cleanup stops the
 * simulator after every test, so each start begins fresh.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "tests/hlconfig/hlconfigfixture.h"
#include "tests/modlink/zvsimprocess.h"
#include "zvctlrunner.h"

// The commands over a configuration document, against simulated modules:
// one JSON answer per module, exit 1 with the first failure's error line.
class TestZvctlModules : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // One simulator process that the tests reuse: each test starts it with its own addresses, and
    // cleanup stops it.
    ZvSimProcess m_sim;

    static QString address(int n) { return QStringLiteral("127.0.0.%1").arg(n); }

    // A document naming modules 127.0.0.<first..first+count-1>.
    QString document(int first, int count)
    {
        HLConfig doc;
        XwError err;
        for (int i = 0; i < count; ++i)
            doc.devicesCtl()->addDevice(ipRef(address(first + i)), err);
        // The file name carries the first address, e.g. doc150.zvcfg, so documents from different
        // tests in the shared directory do not overwrite each other.
        const QString path = m_dir.filePath(QStringLiteral("doc%1.zvcfg").arg(first));
        doc.saveToFile(path, err);
        // An empty string is returned when err is not successful after saving.
        return err.isSuccess() ? path : QString();
    }

    // Returns an empty array when standard output is not a JSON object or names another operation,
    // so callers' size checks fail rather than reading the wrong answer.
    static QJsonArray modules(const ZvctlRun &run, const QString &operation)
    {
        const QJsonObject answer = QJsonDocument::fromJson(run.out).object();
        if (answer.value(QStringLiteral("operation")).toString() != operation)
            return {};
        return answer.value(QStringLiteral("modules")).toArray();
    }

private Q_SLOTS:
    void cleanup() { m_sim.stop(); }

    void writeReportsEveryModule()
    {
        // Only .150 and .151 are simulated, and .151 is given a fail option; the document lists
        // three devices, so .152 has nothing answering.
        QVERIFY(m_sim.start({address(150) + ":502", address(151) + ":502,fail=0x1010:6"}));
        const QString doc = document(150, 3);
        const ZvctlRun run = runZvctl({"modules-write", doc, "--open-timeout", "1000"});
        // Exit 1 even though Device1 succeeded: the run still reports every module but fails as a
        // whole.
        QCOMPARE(run.exitCode, 1);
        const QJsonArray list = modules(run, "rovas_dev_op_wrcfg");
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(0)["instance"].toString(), QStringLiteral("Device1"));
        QCOMPARE(list.at(0)["result"].toString(), QStringLiteral("ok"));
        QVERIFY(list.at(0)["error"].isNull());
        QCOMPARE(list.at(1)["result"].toString(), QStringLiteral("error"));
        QCOMPARE(list.at(1)["error"]["type"].toString(), QStringLiteral("zv_dev"));
        QCOMPARE(list.at(1)["error"]["code"].toInt(), 6);
        // The unsimulated .152 is expected to carry code -4.
        QCOMPARE(list.at(2)["error"]["code"].toInt(), -4);
        // The first failing module in list order gives the error line.
        QVERIFY2(run.err.startsWith("error: zv_dev 6: "), run.err.constData());
        // Two modules failed, yet only one error line is printed.
        QCOMPARE(run.err.count('\n'), 1);
    }

    void writeOneDevice()
    {
        QVERIFY(m_sim.start({address(155) + ":502"}));
        const QString doc = document(155, 2);
        // The document lists .155 and .156 but only .155 is simulated; selecting Device1 leaves
        // the second untouched, so the run succeeds and reports one module.
        const ZvctlRun run = runZvctl({"modules-write", doc, "--device", "Device1", "--open-timeout", "1000"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(modules(run, "rovas_dev_op_wrcfg").size(), 1);
        QVERIFY(run.err.isEmpty());
        // A device name that is not in the document is expected to give exit 2.
        QCOMPARE(runZvctl({"modules-write", doc, "--device", "Device9"}).exitCode, 2);
    }

    void readSavesTheDocument()
    {
        QVERIFY(m_sim.start({address(160) + ":502"}));
        const QString doc = document(160, 1);
        const QString out = m_dir.filePath(QStringLiteral("read.zvcfg"));
        const ZvctlRun run = runZvctl({"modules-read", doc, "-o", out});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(modules(run, "rovas_dev_op_rdcfg").size(), 1);
        QVERIFY(QFile::exists(out));
        // doc-show must accept the read result, so the output is a loadable document.
        QCOMPARE(runZvctl({"doc-show", out}).exitCode, 0);

        // Nothing read, nothing written.
        const QString none = m_dir.filePath(QStringLiteral("none.zvcfg"));
        // Nothing listens on .162; the short open timeout keeps the failure quick, and no output
        // file may appear.
        const ZvctlRun failed = runZvctl({"modules-read", document(162, 1), "-o", none, "--open-timeout", "500"});
        QCOMPARE(failed.exitCode, 1);
        QVERIFY(!QFile::exists(none));
        // modules-read without -o is expected to give exit 2.
        QCOMPARE(runZvctl({"modules-read", doc}).exitCode, 2);
    }

    void resetAndBootMode()
    {
        QVERIFY(m_sim.start({address(165) + ":502", address(166) + ":502"}));
        const QString doc = document(165, 2);
        const ZvctlRun reset = runZvctl({"modules-reset", doc, "--pause", "200", "--open-timeout", "1000"});
        QCOMPARE(reset.exitCode, 0);
        QCOMPARE(modules(reset, "rovas_dev_op_reset").size(), 2);
        // takeTrace returns what the simulator saw; that command text is expected twice, matching
        // the two modules reset.
        QCOMPARE(ZvSimProcess::count(m_sim.takeTrace(), "cmd=0xff00"), 2);

        const ZvctlRun boot = runZvctl({"modules-bootmode", doc, "--device", "Device2"});
        QCOMPARE(boot.exitCode, 0);
        QCOMPARE(modules(boot, "rovas_dev_op_bootmode").size(), 1);
        // modules-bootmode without --device is expected to give exit 2, unlike modules-reset,
        // which accepted the whole document.
        QCOMPARE(runZvctl({"modules-bootmode", doc}).exitCode, 2);
    }

    void watchPrintsStateChanges()
    {
        QVERIFY(m_sim.start({address(170) + ":502"}));
        const QString doc = document(170, 2);
        // Device1 (.170) is simulated and Device2 (.171) is not; the watch runs for 1.5 seconds.
        const ZvctlRun run = runZvctl({"modules-watch", doc, "--seconds", "1.5", "--open-timeout", "500"});
        QCOMPARE(run.exitCode, 0);
        QHash<QString, QStringList> states;
        qint64 lastMs = -1;
        // Each output line must be a standalone JSON object, and the ms values must never go down.
        for (const QByteArray &line : run.out.trimmed().split('\n')) {
            const QJsonObject o = QJsonDocument::fromJson(line).object();
            QVERIFY2(!o.isEmpty(), line.constData());
            QVERIFY(o["ms"].toInteger() >= lastMs);
            lastMs = o["ms"].toInteger();
            states[o["instance"].toString()] << o["state"].toString();
        }
        // Only the first two states are compared, because later lines depend on timing.
        QCOMPARE(states.value("Device1").mid(0, 2), (QStringList{"connecting", "connected"}));
        QCOMPARE(states.value("Device2").mid(0, 2), (QStringList{"connecting", "error"}));
        // The last state reported for Device1 is expected to be no-connection.
        QCOMPARE(states.value("Device1").last(), QStringLiteral("no-connection"));
    }

    void check()
    {
        // The serial option given to the simulator is expected to come back in check's answer.
        QVERIFY(m_sim.start({address(175) + ":502,serial=SIM-175"}));
        const ZvctlRun run = runZvctl({"check", address(175)});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject o = QJsonDocument::fromJson(run.out).object();
        QCOMPARE(o["reachable"].toBool(), true);
        QCOMPARE(o["serial"].toString(), QStringLiteral("SIM-175"));
        QVERIFY(!o["typeName"].toString().isEmpty());

        // Nothing listens on .176; --timeout 500 keeps the wait short, and the failure is one
        // error line.
        const ZvctlRun absent = runZvctl({"check", address(176), "--timeout", "500"});
        QCOMPARE(absent.exitCode, 1);
        QVERIFY(absent.err.startsWith("error: "));
        // Text that is not an address is expected to give exit 2.
        QCOMPARE(runZvctl({"check", "not-an-address"}).exitCode, 2);
    }
};

QTEST_GUILESS_MAIN(TestZvctlModules)
#include "tst_zvctl_modules.moc"
