/*
 * Tests the configuration document as a whole: HLConfig owns a devices controller that hands out
 * ids such as Device1, records the highest one as LastID in a register, and loads or saves
 * everything as compact JSON. Some bad device elements are skipped while others stop the load,
 * keeping the elements read before them. Input that cannot be read at all leaves the document as
 * it was. Saving to a file creates missing folders and must leave an existing file intact when the
 * write fails.
 */
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hlconfigobjectsidtracker.h"
#include "hlconfigfixture.h"
#include "xwmeas/zvacqchannelconfig.h"
#include "xwmeas/zvacqconfig.h"
#include "xwmeas/zvconfig.h"
#include "xwmeas/zvmoduleconfig.h"

class tst_HLConfig : public QObject
{
    Q_OBJECT

    static QStringList instanceTexts(const HLConfig &doc)
    {
        QStringList out;
        // Keeps the order of devices(), so comparisons also check order; devices() still holds
        // disabled devices, as loadedFlagsAndSignals shows.
        for (const HLConfigDevice *d : doc.devicesCtl()->devices())
            out << d->instanceText();
        return out;
    }

    // An address reference as a file may hold it, with any address text.
    static QJsonObject withAddress(const QString &text)
    {
        // Starts from a valid address reference so every other field stays well formed and only
        // IP.IPv4Addr carries the given text.
        QJsonObject ref = ipRef("10.0.0.9").toJson();
        QJsonObject ip = ref.value("IP").toObject();
        ip.insert("IPv4Addr", text);
        ref.insert("IP", ip);
        return ref;
    }

private Q_SLOTS:
    void emptyDocumentJson()
    {
        // QJsonObject keeps its keys sorted, so the compact bytes come out in this exact order and
        // can be compared byte for byte.
        HLConfig doc;
        QCOMPARE(doc.saveToBytes(),
                 QByteArray(R"({"ConfigDevicesCtl":{"Devices":[]},"ObjectsIDRegister":{"Types":[]},"Version":2})"));
    }

    void idsAreNotReusedAcrossSaveAndLoad()
    {
        HLConfig doc;
        XwError err;
        HLConfigDevicesCtl *ctl = doc.devicesCtl();
        // Ids 1, 2 and 3 are given out, 2 is removed, and the next add gets 4 rather than 2: a
        // removed id is not handed out again.
        ctl->addDevice(ipRef("10.0.0.1"), err);
        HLConfigDevice *second = ctl->addDevice(ipRef("10.0.0.2"), err);
        ctl->addDevice(ipRef("10.0.0.3"), err);
        ctl->removeDevice(second);
        ctl->addDevice(ipRef("10.0.0.4"), err);
        QVERIFY(err.isSuccess());
        QCOMPARE(instanceTexts(doc), (QStringList{"Device1", "Device3", "Device4"}));

        const QByteArray bytes = doc.saveToBytes();
        // The register stores the highest id given out, 4, as text, not the device count of 3.
        QVERIFY(bytes.contains(R"("Types":[{"LastID":"4","Type":"Device"}])"));

        HLConfig loaded;
        loaded.loadFromBytes(bytes, err);
        QVERIFY(err.isSuccess());
        QCOMPARE(instanceTexts(loaded), (QStringList{"Device1", "Device3", "Device4"}));
        // Saving the loaded document gives identical bytes, so ids and register round-trip
        // exactly.
        QCOMPARE(loaded.saveToBytes(), bytes);
        // The loaded LastID of 4 makes the next id 5.
        QCOMPARE(loaded.devicesCtl()->addDevice(ipRef("10.0.0.5"), err)->instanceText(), QStringLiteral("Device5"));
    }

    void clearStartsIdsAgain()
    {
        HLConfig doc;
        XwError err;
        doc.devicesCtl()->addDevice(ipRef("10.0.0.1"), err);
        doc.devicesCtl()->addDevice(ipRef("10.0.0.2"), err);
        // clear resets the register too, so numbering starts again at Device1.
        doc.clear();
        QVERIFY(doc.devicesCtl()->devices().isEmpty());
        QCOMPARE(doc.devicesCtl()->addDevice(ipRef("10.0.0.3"), err)->instanceText(), QStringLiteral("Device1"));
    }

    void loadDevices_data()
    {
        QTest::addColumn<QJsonArray>("devices");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("loaded");

        // Ids 2, 7, 2, 9: the third element repeats 2, so loading stops there with -27 and the
        // fourth element is never read.
        QTest::newRow("duplicate id discards the rest")
            << QJsonArray{deviceElement(ipRef("10.0.0.1"), idConfig("2")), deviceElement(ipRef("10.0.0.2"), idConfig("7")),
                          deviceElement(ipRef("10.0.0.3"), idConfig("2")), deviceElement(ipRef("10.0.0.4"), idConfig("9"))}
            << -27 << QStringList{"Device2", "Device7"};
        // The second element has the first one's address; -1 is also the code addDevice gives for
        // a duplicate, and the third element is not loaded either.
        QTest::newRow("same reference twice")
            << QJsonArray{deviceElement(ipRef("10.0.0.1"), idConfig("1")), deviceElement(ipRef("10.0.0.1"), idConfig("2")),
                          deviceElement(ipRef("10.0.0.3"), idConfig("3"))}
            << -1 << QStringList{"Device1"};
        // A Config holding only the older InstanceNameKey still names the device: key 12 gives
        // Device12.
        QTest::newRow("older InstanceNameKey")
            << QJsonArray{deviceElement(netRef("rack/2"), QJsonObject{{"InstanceNameKey", "12"}})} << 0 << QStringList{"Device12"};
        // x3 is not a number, so that device gets the id after the highest one seen so far: 5 + 1
        // = 6.
        QTest::newRow("id text not a number gets a fresh id")
            << QJsonArray{deviceElement(ipRef("10.0.0.1"), idConfig("5")), deviceElement(ipRef("10.0.0.2"), idConfig("x3"))}
            << 0 << QStringList{"Device5", "Device6"};
        // An unknown RefType is skipped without an error and loading goes on to the third element.
        QTest::newRow("unknown reference type skipped")
            << QJsonArray{deviceElement(ipRef("10.0.0.1"), idConfig("1")),
                          deviceElement(QJsonObject{{"RefType", "usb_serial"}}, idConfig("2")), deviceElement(ipRef("10.0.0.3"), idConfig("3"))}
            << 0 << QStringList{"Device1", "Device3"};
        // 9007199254740992 is 2^53, one past the highest id accepted (see newIdsNeverWrap), so
        // loading stops with -28 and only Device1 stays.
        QTest::newRow("id beyond the id range")
            << QJsonArray{deviceElement(ipRef("10.0.0.1"), idConfig("1")), deviceElement(ipRef("10.0.0.2"), idConfig("9007199254740992")),
                          deviceElement(ipRef("10.0.0.3"), idConfig("3"))}
            << -28 << QStringList{"Device1"};
        // 2^63 − 1, a 20-digit number above 2^64 and a negative id are each refused with -28 as
        // well.
        QTest::newRow("id at the 64-bit limit")
            << QJsonArray{deviceElement(ipRef("10.0.0.2"), idConfig("9223372036854775807"))} << -28 << QStringList();
        QTest::newRow("id digits overflowing 64 bits")
            << QJsonArray{deviceElement(ipRef("10.0.0.2"), idConfig("99999999999999999999"))} << -28 << QStringList();
        QTest::newRow("negative id") << QJsonArray{deviceElement(ipRef("10.0.0.2"), idConfig("-3"))} << -28 << QStringList();
        // The range check also covers ids read from the older InstanceNameKey.
        QTest::newRow("older key beyond the range")
            << QJsonArray{deviceElement(netRef("rack/2"), QJsonObject{{"InstanceNameKey", "9223372036854775807"}})}
            << -28 << QStringList();
        // 999 is not a valid octet; the bad address stops loading with -12, the same code that
        // unreadable input gets.
        QTest::newRow("address that does not parse")
            << QJsonArray{deviceElement(ipRef("10.0.0.1"), idConfig("1")), deviceElement(withAddress("999.1.1.1"), idConfig("4")),
                          deviceElement(ipRef("10.0.0.3"), idConfig("3"))}
            << -12 << QStringList{"Device1"};
        QTest::newRow("three-octet address")
            << QJsonArray{deviceElement(withAddress("10.0.1"), idConfig("4"))} << -12 << QStringList();
        // An unknown module type is skipped without an error, while the network-service reference
        // with type codes 4 and 1 still loads as Device3.
        QTest::newRow("type no plugin serves skipped")
            << QJsonArray{deviceElement(ipRef("10.0.0.1"), idConfig("1")),
                          deviceElement(ipRef("10.0.0.2", XwMeas::ZvModuleTypes::unknown()), idConfig("2")),
                          deviceElement(netRef("pump", moduleType(4, 1)), idConfig("3"))}
            << 0 << QStringList{"Device1", "Device3"};
    }

    void loadDevices()
    {
        QFETCH(QJsonArray, devices);
        QFETCH(int, code);
        QFETCH(QStringList, loaded);
        HLConfig doc;
        XwError err;
        // Each row's device array is wrapped in a version 2 document.
        doc.loadFromBytes(documentBytes(devices), err);
        QCOMPARE(err.code(), code);
        // A failed load reports type HL; rows with code 0 expect the error to stay clear.
        if (code)
            QCOMPARE(err.type(), QStringLiteral("HL"));
        QCOMPARE(instanceTexts(doc), loaded);
    }

    // The error names the device and the address, so the user can find it.
    void badAddressNamesDevice()
    {
        HLConfig doc;
        XwError err;
        QJsonObject config = idConfig("4");
        // The custom name appears in the message next to the instance text.
        config.insert("CustomName", "Pump 7");
        doc.loadFromBytes(documentBytes({deviceElement(withAddress("999.1.1.1"), config)}), err);
        QCOMPARE(err.code(), -12);
        QVERIFY2(err.text().contains("Device4 \"Pump 7\"") && err.text().contains("999.1.1.1"), qPrintable(err.text()));
        err.clear();
        // With an empty Config there is no id or name, so the message falls back to the element's
        // position, #1 for the first element.
        doc.loadFromBytes(documentBytes({deviceElement(withAddress("1.2.3"), QJsonObject())}), err);
        QVERIFY2(err.text().contains("#1") && err.text().contains("1.2.3"), qPrintable(err.text()));
    }

    // Ids end at the top of their range instead of wrapping to negative ones.
    void newIdsNeverWrap()
    {
        HLConfig doc;
        XwError err;
        // 9007199254740991 is 2^53 − 1, the top of the id range; loading it succeeds, but the next
        // id would pass the top, so addDevice fails with -28 and the saved bytes stay the same.
        doc.loadFromBytes(documentBytes({deviceElement(ipRef("10.0.0.1"), idConfig("9007199254740991"))}), err);
        QVERIFY(err.isSuccess());
        const QByteArray before = doc.saveToBytes();
        doc.devicesCtl()->addDevice(ipRef("10.0.0.2"), err);
        QCOMPARE(err.code(), -28);
        QCOMPARE(doc.saveToBytes(), before);
    }

    void lastIdBeyondRangeRefused_data()
    {
        QTest::addColumn<QString>("lastId");
        QTest::newRow("64-bit limit") << "9223372036854775807";
        QTest::newRow("beyond the range") << "9007199254740992";
        QTest::newRow("overflowing digits") << "18446744073709551616";
    }

    void lastIdBeyondRangeRefused()
    {
        QFETCH(QString, lastId);
        // A valid one-device document whose register is then replaced so Device's LastID lies
        // outside the range.
        QJsonObject root = QJsonDocument::fromJson(documentBytes({deviceElement(ipRef("10.0.0.1"), idConfig("1"))})).object();
        root["ObjectsIDRegister"] = QJsonObject{{"Types", QJsonArray{QJsonObject{{"Type", "Device"}, {"LastID", lastId}}}}};
        HLConfig doc;
        XwError err;
        doc.loadFromBytes(QJsonDocument(root).toJson(), err);
        QCOMPARE(err.code(), -28);
        // A bad register refuses the whole document: even the valid device with id 1 is not kept,
        // and allDevices also counts disabled devices.
        QVERIFY(doc.devicesCtl()->allDevices().isEmpty());
    }

    void refusedInputLeavesDocument_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Truncated JSON, a top-level array, empty input, a version above 2, a missing version and
        // version 0 must all be refused in the same way.
        QTest::newRow("not json") << QByteArray("{\"Version\":2,");
        QTest::newRow("array") << QByteArray("[]");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("newer version") << documentBytes({}, 3);
        QTest::newRow("no version") << QByteArray(R"({"ConfigDevicesCtl":{"Devices":[]}})");
        QTest::newRow("version zero") << documentBytes({}, 0);
    }

    void refusedInputLeavesDocument()
    {
        QFETCH(QByteArray, bytes);
        HLConfig doc;
        XwError err;
        // The device gives the document content whose survival can be checked after the refused
        // load.
        doc.devicesCtl()->addDevice(ipRef("10.0.0.1"), err);
        const QByteArray before = doc.saveToBytes();
        doc.loadFromBytes(bytes, err);
        QCOMPARE(err.code(), -12);
        QCOMPARE(err.text(), QStringLiteral("Invalid configuration format"));
        QCOMPARE(doc.saveToBytes(), before);
    }

    void loadedFlagsAndSignals()
    {
        HLConfig doc;
        // The spies are connected before loading so they record what the load itself emits.
        QSignalSpy modified(&doc, &HLConfig::modified);
        QSignalSpy appended(doc.devicesCtl(), &HLConfigDevicesCtl::deviceAppend);
        QSignalSpy disabledOnLoad(doc.devicesCtl(), &HLConfigDevicesCtl::deviceDisabled);
        XwError err;
        QJsonObject cfg = idConfig("4");
        cfg.insert("CustomName", "Left bearing");
        cfg.insert("Enabled", false);
        XwMeas::ZvModuleConfig moduleConfig;
        moduleConfig.setModuleInfo(moduleType());
        moduleConfig.zvConfig()->acq()->channel(1)->setEnabled(false);
        moduleConfig.zvConfig()->acq()->channel(1)->setCustomName("Pump DE");
        const QJsonObject ll = moduleConfig.toJson();
        cfg.insert("ll", ll);
        doc.loadFromBytes(documentBytes({deviceElement(ipRef("10.0.0.1"), cfg)}), err);
        QVERIFY(err.isSuccess());
        // Loading emits modified once in total, one deviceAppend, and one deviceDisabled for the
        // device saved with Enabled false, yet leaves the document unmodified.
        QCOMPARE(modified.count(), 1);
        QCOMPARE(appended.count(), 1);
        QCOMPARE(disabledOnLoad.count(), 1);
        QVERIFY(!doc.isModified());
        // devices() still holds the disabled device; only enabledDevices() leaves it out.
        HLConfigDevice *d = doc.devicesCtl()->devices().value(0);
        QVERIFY(d);
        QCOMPARE(d->displayName(), QStringLiteral("Left bearing"));
        QVERIFY(!d->isEnabled());
        QVERIFY(doc.devicesCtl()->enabledDevices().isEmpty());

        // A change on a device bubbles up to the document.
        QSignalSpy disabled(doc.devicesCtl(), &HLConfigDevicesCtl::deviceEnabled);
        // Enabling emits deviceEnabled on the controller and a second modified on the document,
        // and only now does the document count as modified.
        d->setEnabled(true);
        QCOMPARE(disabled.count(), 1);
        QCOMPARE(modified.count(), 2);
        QVERIFY(doc.isModified());

        // The module configuration travels unchanged.
        QCOMPARE(d->deviceConfig()->toJson(), ll);
        const QJsonObject saved = QJsonDocument::fromJson(doc.saveToBytes()).object();
        QCOMPARE(saved["ConfigDevicesCtl"]["Devices"][0]["Config"]["ll"].toObject(), ll);

        // A change inside the module configuration reaches the document.
        modified.clear();
        d->deviceConfig()->zvConfig()->acq()->channel(0)->setCustomName("Motor NDE");
        // Only at least one modified is required, not an exact count.
        QVERIFY(modified.count() >= 1);
    }

    void addConflicts()
    {
        HLConfig doc;
        XwError err;
        doc.devicesCtl()->addDevice(ipRef("10.0.0.1"), err);
        const QByteArray before = doc.saveToBytes();
        // A second device with the same address is refused with a null result and -1, and the
        // document does not change.
        QVERIFY(!doc.devicesCtl()->addDevice(ipRef("10.0.0.1"), err));
        QCOMPARE(err.code(), -1);
        QCOMPARE(err.text(), QStringLiteral("Device already present in current configuration"));
        QCOMPARE(doc.saveToBytes(), before);
        err.clear();
        // The refused add used up no id, so the next device is Device2.
        QCOMPARE(doc.devicesCtl()->addDevice(ipRef("10.0.0.2"), err)->instanceText(), QStringLiteral("Device2"));
    }

    void fileErrors()
    {
        QTemporaryDir dir;
        HLConfig doc;
        XwError err;
        const QString missing = dir.filePath("none.zvcfg");
        // Opening a missing file gives -200, with the full path in the message.
        doc.loadFromFile(missing, err);
        QCOMPARE(err.code(), -200);
        QCOMPARE(err.text(), QStringLiteral("Cannot open file: %1").arg(missing));

        err.clear();
        const QString nested = dir.filePath("a/b/c.zvcfg");
        // Folders a and b do not exist yet; saving creates them.
        doc.saveToFile(nested, err);
        QVERIFY(err.isSuccess());
        QVERIFY(QFile::exists(nested));

        // A directory in the way of the file cannot be replaced.
        err.clear();
        // The path now names a folder, so creating the file there fails with -201.
        doc.saveToFile(dir.filePath("a/b"), err);
        QCOMPARE(err.code(), -201);
        QCOMPARE(err.text(), QStringLiteral("Cannot create file: %1").arg(dir.filePath("a/b")));
    }

    void interruptedSaveKeepsOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("keep.zvcfg");
        HLConfig doc;
        XwError err;
        // Saves an empty document so there is an old file whose bytes can be compared afterwards.
        doc.saveToFile(path, err);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray old = f.readAll();
        f.close();

        for (int i = 1; i <= 200; ++i)
            doc.devicesCtl()->addDevice(ipRef(QStringLiteral("10.0.%1.%2").arg(i / 250).arg(i % 250)), err);
        QVERIFY(err.isSuccess());

        // A file size limit makes the write fail part way, as a full disk does.
        rlimit saved;
        getrlimit(RLIMIT_FSIZE, &saved);
        // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default; ignoring
        // the signal makes the write fail with an error instead.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 4096;
        // Only the soft limit is lowered, so the saved limits can be set back right afterwards.
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        doc.saveToFile(path, err);
        // The limit and the signal handler are restored before any check, so a failing check does
        // not leave them in force.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QCOMPARE(err.code(), -202);
        QCOMPARE(err.text(), QStringLiteral("Cannot write to file: %1").arg(path));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The old file keeps its old bytes, and no other file, partial or temporary, is left
        // beside it.
        QCOMPARE(f.readAll(), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.zvcfg"});
    }
};

QTEST_GUILESS_MAIN(tst_HLConfig)
#include "tst_hlconfig.moc"
