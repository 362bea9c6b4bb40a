/*
 * Runs zvctl's doc-diff and modules-diff through runZvctl and checks the printed "modules" JSON
 * and the exit codes. Each test builds an HLConfig with two IP-addressed devices, sets the
 * velocity alert upper level through velocity(), and saves the document into the temporary
 * directory with save(). It then compares two files with each other, or, with m_sim serving the
 * addresses, one file against the live modules. modules() pulls the per-module list out of a run's
 * output. cleanup() stops the simulator after every test, so each test starts it fresh on its own
 * address list.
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
#include "xwmeas/deviceconfig.h"
#include "xwmeas/zvacqchannelconfig.h"
#include "xwmeas/zvacqconfig.h"
#include "xwmeas/zvconfig.h"
#include "xwmeas/zvconfighystval.h"
#include "xwmeas/zvmeasconfig.h"
#include "xwmeas/zvsetpointconfig.h"
#include "zvctlrunner.h"

// doc-diff and modules-diff: {"modules": [...]} with every difference in
// words, exit 0 when all is the same, 3 when something differs, 1 when a
// module could not be compared, 2 on bad arguments.
class TestZvctlDiff : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Simulator of the modules, started inside a test with "address:port" entries and stopped in
    // cleanup().
    ZvSimProcess m_sim;

    static QString address(int n) { return QStringLiteral("127.0.0.%1").arg(n); }

    // Channel 2's velocity; the channel enabled (a module is given the
    // measurements of enabled channels only).
    static XwMeas::ZvMeasConfig *velocity(HLConfig &doc, const QString &instance)
    {
        // Null when no device has that instance text; channel(1) is the channel the diff reports
        // as "Channel 2".
        HLConfigDevice *device = doc.devicesCtl()->findByInstanceText(instance);
        XwMeas::ZvAcqChannelConfig *channel = device ? device->deviceConfig()->zvConfig()->acq()->channel(1) : nullptr;
        if (channel)
            channel->setEnabled(true);
        return channel ? channel->measByNumber(1) : nullptr;
    }

    // Returns an empty path when saveToFile reports an error, which the tests check with
    // isEmpty(). Saving one unchanged document under two names gives the pair of equal files that
    // doc-diff reports as "same".
    QString save(HLConfig &doc, const QString &name)
    {
        const QString path = m_dir.filePath(name);
        XwError err;
        doc.saveToFile(path, err);
        return err.isSuccess() ? path : QString();
    }

    // Parses the run's standard output as a JSON object. Output that is not JSON, or has no
    // "modules" key, yields an empty array, so the size checks fail instead of crashing.
    static QJsonArray modules(const ZvctlRun &run)
    {
        return QJsonDocument::fromJson(run.out).object().value(QStringLiteral("modules")).toArray();
    }

private Q_SLOTS:
    // Runs after every test function, including docDiff, which never starts the simulator.
    void cleanup() { m_sim.stop(); }

    // Files a and same hold identical settings, and b differs only in Device2's upper level (7.1
    // against 7.5). Diffing a against same must exit 0, and diffing a against b must exit 3 with
    // exactly one difference.
    void docDiff()
    {
        HLConfig doc;
        XwError err;
        doc.devicesCtl()->addDevice(ipRef(address(240)), err);
        doc.devicesCtl()->addDevice(ipRef(address(241)), err);
        QVERIFY(err.isSuccess());
        velocity(doc, "Device2")->alert()->upper()->setValue(7.1);
        const QString a = save(doc, "a.zvcfg");
        const QString same = save(doc, "same.zvcfg");
        velocity(doc, "Device2")->alert()->upper()->setValue(7.5);
        const QString b = save(doc, "b.zvcfg");
        QVERIFY(!a.isEmpty() && !b.isEmpty() && !same.isEmpty());

        const ZvctlRun equal = runZvctl({"doc-diff", a, same});
        QCOMPARE(equal.exitCode, 0);
        QCOMPARE(modules(equal).size(), 2);
        QCOMPARE(modules(equal).at(0)["status"].toString(), QStringLiteral("same"));
        QVERIFY(equal.err.isEmpty());

        const ZvctlRun differs = runZvctl({"doc-diff", a, b});
        QCOMPARE(differs.exitCode, 3);
        QVERIFY(differs.err.isEmpty());
        const QJsonArray list = modules(differs);
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0)["status"].toString(), QStringLiteral("same"));
        const QJsonObject second = list.at(1).toObject();
        QCOMPARE(second["instance"].toString(), QStringLiteral("Device2"));
        QCOMPARE(second["status"].toString(), QStringLiteral("different"));
        QVERIFY(second["error"].isNull());
        const QJsonArray differences = second["differences"].toArray();
        QCOMPARE(differences.size(), 1);
        const QJsonObject difference = differences.first().toObject();
        // The difference is located by the path to the setting and the field name, with "a" taken
        // from the first file and "b" from the second, both printed as text with their unit.
        QCOMPARE(difference["where"].toArray(), (QJsonArray{"Channel 2", "Velocity", "Alert setpoint"}));
        QCOMPARE(difference["field"].toString(), QStringLiteral("upper level"));
        QCOMPARE(difference["a"].toString(), QStringLiteral("7.1"));
        QCOMPARE(difference["b"].toString(), QStringLiteral("7.5"));
        QCOMPARE(difference["unit"].toString(), QStringLiteral("mm/s"));

        // A file that does not exist stops the comparison with exit 1 and an HL -200 error line.
        const ZvctlRun missing = runZvctl({"doc-diff", a, m_dir.filePath("missing.zvcfg")});
        QCOMPARE(missing.exitCode, 1);
        QVERIFY2(missing.err.startsWith("error: HL -200: "), missing.err.constData());
        // doc-diff takes exactly two files; one or three files are argument errors.
        QCOMPARE(runZvctl({"doc-diff", a}).exitCode, 2);
        QCOMPARE(runZvctl({"doc-diff", a, b, same}).exitCode, 2);
    }

    // Written, then changed in the document: the module differs in that
    // one setting until it is written again.
    void modulesDiffAfterPartialWrite()
    {
        // The simulator serves both device addresses on port 502. The documents name the modules
        // by IP address only.
        QVERIFY(m_sim.start({address(242) + ":502", address(243) + ":502"}));
        HLConfig doc;
        XwError err;
        doc.devicesCtl()->addDevice(ipRef(address(242)), err);
        doc.devicesCtl()->addDevice(ipRef(address(243)), err);
        QVERIFY(err.isSuccess());
        velocity(doc, "Device1")->alert()->upper()->setValue(7.1);
        velocity(doc, "Device2")->alert()->upper()->setValue(7.1);
        const QString written = save(doc, "written.zvcfg");
        // Both modules receive the 7.1 settings, so comparing the same file against them must find
        // nothing.
        QCOMPARE(runZvctl({"modules-write", written, "--open-timeout", "2000"}).exitCode, 0);
        const ZvctlRun same = runZvctl({"modules-diff", written, "--open-timeout", "2000"});
        QCOMPARE(same.exitCode, 0);
        QCOMPARE(modules(same).size(), 2);

        // Only the document changes here; Device1 still holds 7.1.
        velocity(doc, "Device1")->alert()->upper()->setValue(7.5);
        const QString changed = save(doc, "changed.zvcfg");
        const ZvctlRun differs = runZvctl({"modules-diff", changed, "--open-timeout", "2000"});
        QCOMPARE(differs.exitCode, 3);
        const QJsonArray list = modules(differs);
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0)["status"].toString(), QStringLiteral("different"));
        QCOMPARE(list.at(0)["differences"].toArray().size(), 1);
        // The document is side "a" (7.5) and the module is side "b" (7.1).
        QCOMPARE(list.at(0)["differences"][0]["a"].toString(), QStringLiteral("7.5"));
        QCOMPARE(list.at(0)["differences"][0]["b"].toString(), QStringLiteral("7.1"));
        QCOMPARE(list.at(1)["status"].toString(), QStringLiteral("same"));

        // Only the changed module written: the comparison is clean again.
        QCOMPARE(runZvctl({"modules-write", changed, "--device", "Device1", "--open-timeout", "2000"}).exitCode, 0);
        // After --device limits the write to Device1, both modules match the changed document
        // again.
        QCOMPARE(runZvctl({"modules-diff", changed, "--open-timeout", "2000"}).exitCode, 0);
    }

    // A module that cannot be read is an error: exit 1 with its error line,
    // and still the whole answer.
    void modulesDiffWithAnAbsentModule()
    {
        QVERIFY(m_sim.start({address(244) + ":502"}));
        HLConfig doc;
        XwError err;
        doc.devicesCtl()->addDevice(ipRef(address(244)), err);
        doc.devicesCtl()->addDevice(ipRef(address(241)), err);
        QVERIFY(err.isSuccess());
        const QString path = save(doc, "absent.zvcfg");
        // Device1 alone is written, giving it settings that match the file.
        QCOMPARE(runZvctl({"modules-write", path, "--device", "Device1", "--open-timeout", "2000"}).exitCode, 0);
        // The shorter open timeout bounds the time spent on the unreachable Device2.
        const ZvctlRun run = runZvctl({"modules-diff", path, "--open-timeout", "1000"});
        QCOMPARE(run.exitCode, 1);
        // Exactly one line on stderr for the one failing module, while stdout still lists both
        // modules.
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY2(run.err.startsWith("error: "), run.err.constData());
        const QJsonArray list = modules(run);
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0)["status"].toString(), QStringLiteral("same"));
        QCOMPARE(list.at(1)["instance"].toString(), QStringLiteral("Device2"));
        QCOMPARE(list.at(1)["status"].toString(), QStringLiteral("error"));
        // The failed module's entry carries an error object whose code is a JSON number.
        QVERIFY(list.at(1)["error"]["code"].isDouble());
        // A missing document, or a --device naming an instance not in the document, is an argument
        // error.
        QCOMPARE(runZvctl({"modules-diff"}).exitCode, 2);
        QCOMPARE(runZvctl({"modules-diff", path, "--device", "Device9"}).exitCode, 2);
    }
};

QTEST_GUILESS_MAIN(TestZvctlDiff)
#include "tst_zvctl_diff.moc"
