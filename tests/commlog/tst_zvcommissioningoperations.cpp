// The configurator's module operations (write, read, reset, boot mode)
// against simulated modules, each leaving its line in the commissioning log.
#include <QTemporaryDir>
#include <QtTest>

#include "commlog/zvcommissioninglog.h"
#include "commlog/zvcommissioninglogreader.h"
#include "modlink/zvconfigimage.h"
#include "modlink/zvcrc32.h"
#include "xwmeas/zvmoduleconfig.h"
#include "xwmeas/zvmoduletypeinfo.h"
#include "tests/devops/devopsfixture.h"

// Module operations run against simulated modules, each checked through the lines it added to one
// shared log.
class TestZvCommissioningOperations : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Simulated modules and their controller; started per test and stopped in cleanup.
    ModulesFixture m;

    // The records appended since the last call, in file order.
    QList<ZvCommissioningRecord> takeRecords()
    {
        // Reads the whole log each time and returns the entries from index m_seen on; this relies
        // on the log only growing. A damaged line is warned about and still adds its entry's
        // record, so counts include it.
        XwError err;
        const QList<ZvCommissioningLogEntry> entries =
            ZvCommissioningLogReader::read(ZvCommissioningLog::path(), {}, err);
        QList<ZvCommissioningRecord> records;
        for (qsizetype i = m_seen; i < entries.size(); ++i) {
            if (entries.at(i).isDamaged())
                qWarning("damaged line %d: %s", entries.at(i).line, qPrintable(entries.at(i).text));
            records << entries.at(i).record;
        }
        m_seen = entries.size();
        return records;
    }

    // Finds a record by serial so tests need not rely on the order in which modules were handled.
    // The pointer points into the list and is valid only while that list lives unchanged.
    static const ZvCommissioningRecord *bySerial(const QList<ZvCommissioningRecord> &records, const QString &serial)
    {
        for (const ZvCommissioningRecord &r : records) {
            if (r.serial == serial)
                return &r;
        }
        return nullptr;
    }

    // What every line of module `n` (the simulator's defaults) carries.
    static void checkIdentity(const ZvCommissioningRecord &r, int n, const QString &operation, const QString &instance)
    {
        // Program and time come from the log filling them in; the time must lie within two minutes
        // of now.
        QCOMPARE(r.operation, operation);
        QCOMPARE(r.serial, QStringLiteral("SIM-%1").arg(n));
        QCOMPARE(r.type, moduleType()->modificationName());
        QCOMPARE(r.address, ModulesFixture::address(n));
        QCOMPARE(r.firmwareVersion, QStringLiteral("1.0.0"));
        QCOMPARE(r.program, QCoreApplication::applicationName());
        QCOMPARE(r.instance, instance);
        QVERIFY(qAbs(r.time.msecsTo(QDateTime::currentDateTimeUtc())) < 120000);
    }

    // Encodes the device's configuration locally; an empty array on failure, which the caller
    // checks.
    static QByteArray encodedImage(const HLConfigDevice *device)
    {
        QByteArray image;
        XwError err;
        encodeConfigImage(*qobject_cast<XwMeas::ZvModuleConfig *>(device->deviceConfig().data()), image, err);
        return err.isSuccess() ? image : QByteArray();
    }

    // How many entries earlier calls have handed out; it carries over between tests, since all of
    // them share one log file.
    qsizetype m_seen = 0;

private Q_SLOTS:
    void initTestCase()
    {
        ModulesFixture::startServices();
        // One log for the whole test case, set before any operation runs.
        qputenv(ZvCommissioningLog::PathVariable, m_dir.filePath(QStringLiteral("log.jsonl")).toLocal8Bit());
    }

    // Stops the modules after every test so the next one can start its own.
    void cleanup() { m.stop(); }

    void cleanupTestCase()
    {
        // Background tasks are told to stop and the device monitor stopped before waiting for all
        // tasks to end.
        HLBgTaskLauncher::instance()->stopAll();
        HLDevicesMonitor::instance()->stop();
        HLBgTaskLauncher::instance()->waitAll();
    }

    void eachOperationAppendsItsLine()
    {
        // A module that takes the write, one that refuses it, and an entry
        // without a module.
        QVERIFY(m.start(245, {QString(""), QString("fail=0x1010:6"), QString()}));
        m.ctrl->allDevsOpenConnection();
        // Only the two real modules connect.
        QCOMPARE(m.ctrl->connectedDevices().size(), 2);
        const QByteArray image = encodedImage(m.device(0));
        QVERIFY(!image.isEmpty());
        // Discards lines written before the operations under test.
        takeRecords();

        XwError err;
        m.ctrl->devsWriteCfg(m.devices(), err);
        // One refusal makes the whole write report an error.
        QVERIFY(err.isError());
        QList<ZvCommissioningRecord> records = takeRecords();
        // Nothing was done to the module that is not there: no line for it.
        QCOMPARE(records.size(), 2);
        const ZvCommissioningRecord *written = bySerial(records, "SIM-245");
        QVERIFY(written);
        checkIdentity(*written, 245, "write", m.device(0)->instanceText());
        QVERIFY(written->isOk());
        // Size and CRC are those of the locally encoded image.
        QCOMPARE(written->imageSize, image.size());
        QCOMPARE(written->imageCrc32, ZvCrc32::of(image));
        const ZvCommissioningRecord *refused = bySerial(records, "SIM-246");
        QVERIFY(refused);
        checkIdentity(*refused, 246, "write", m.device(1)->instanceText());
        // The module's refusal is logged with its code and the device error type.
        QCOMPARE(refused->error.code(), 6);
        QCOMPARE(refused->error.type(), QStringLiteral("zv_dev"));
        QVERIFY(!refused->error.text().isEmpty());
        QVERIFY(refused->hasImage()); // the image it was offered

        // Read back: the image the first module now stores; the second
        // stores none, which is no failure.
        m.ctrl->devsReadCfg(m.devices(), err);
        records = takeRecords();
        QCOMPARE(records.size(), 2);
        const ZvCommissioningRecord *read = bySerial(records, "SIM-245");
        QVERIFY(read);
        checkIdentity(*read, 245, "read", m.device(0)->instanceText());
        QVERIFY(read->isOk());
        QCOMPARE(read->imageSize, image.size());
        QCOMPARE(read->imageCrc32, ZvCrc32::of(image));
        const ZvCommissioningRecord *empty = bySerial(records, "SIM-246");
        QVERIFY(empty);
        QVERIFY(empty->isOk());
        // A module storing no image logs size 0 and CRC text "00000000".
        QCOMPARE(empty->imageSize, 0);
        QCOMPARE(empty->imageCrc32Text(), QStringLiteral("00000000"));

        XwError resetErr;
        // Only the first module is reset, so only one line is expected.
        m.ctrl->devsReset({m.device(0)}, resetErr);
        QVERIFY2(resetErr.isSuccess(), qPrintable(resetErr.text()));
        records = takeRecords();
        QCOMPARE(records.size(), 1);
        checkIdentity(records.at(0), 245, "reset", m.device(0)->instanceText());
        QVERIFY(records.at(0).isOk());
        QVERIFY(!records.at(0).hasImage());

        XwError bootErr;
        m.ctrl->devStartBootMode(m.device(0), bootErr);
        QVERIFY2(bootErr.isSuccess(), qPrintable(bootErr.text()));
        records = takeRecords();
        QCOMPARE(records.size(), 1);
        checkIdentity(records.at(0), 245, "boot-mode", m.device(0)->instanceText());
        QVERIFY(records.at(0).isOk());
        QVERIFY(!records.at(0).hasImage());
    }

    // A reset the module refuses is logged with the very error the caller got back.
    void aFailedResetIsLogged()
    {
        QVERIFY(m.start(245, {QString("fail=0xff00:21")}));
        m.ctrl->allDevsOpenConnection();
        takeRecords();
        XwError err;
        m.ctrl->devsReset(m.devices(), err);
        QCOMPARE(err.code(), 21);
        const QList<ZvCommissioningRecord> records = takeRecords();
        QCOMPARE(records.size(), 1);
        checkIdentity(records.at(0), 245, "reset", m.device(0)->instanceText());
        // The logged error equals the returned one in type, code and text.
        QCOMPARE(records.at(0).error, err);
    }
};

QTEST_GUILESS_MAIN(TestZvCommissioningOperations)
#include "tst_zvcommissioningoperations.moc"
