/*
 * Tests the storage around the document (HLConfig): how a chosen path gets the configuration
 * extension, the file filter, saving and restoring the last configuration through the UI-state
 * settings, and loading a file into the open document. Each test starts from cleared UI state, so
 * a value written by one test's saveLast never reaches another test's restoreLast. The load tests
 * build documents with the fixture helpers. They check both the code left in the XwError and the
 * document's bytes afterwards.
 */
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "app/zvconfigstorage.h"
#include "appfixture.h"
#include "hlconfig/hlconfig.h"
#include "tests/hlconfig/hlconfigfixture.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "uikit/hluistatewidgetsettings.h"

using namespace AppFixture;

class TestZvConfigStorage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        setIdentity();
    }

    void init()
    {
        // Cleared before every test, so each restoreLast row sees only the LastConfig value that
        // row writes itself.
        clearUiState();
    }

    void extension_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        // A path with another extension keeps it, and the configuration extension is appended
        // after it rather than replacing it.
        QTest::newRow("other extension") << "/tmp/a.json" << "/tmp/a.json.zvcfg";
        QTest::newRow("right extension") << "/tmp/b.zvcfg" << "/tmp/b.zvcfg";
        // The suffix check is case-sensitive, so an upper-case suffix still gets a second,
        // lower-case one.
        QTest::newRow("case differs") << "/tmp/c.ZVCFG" << "/tmp/c.ZVCFG.zvcfg";
        QTest::newRow("none") << "/tmp/d" << "/tmp/d.zvcfg";
    }

    void extension()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QCOMPARE(ZvConfigStorage::withExtension(chosen), written);
    }

    void filter()
    {
        QCOMPARE(ZvConfigStorage::fileFilter(), QStringLiteral("Configuration (*.zvcfg)"));
    }

    void restoreLast_data()
    {
        // Every row must leave a fresh storage with no devices, from an absent key through
        // unreadable bytes to an empty JSON object.
        QTest::addColumn<QVariant>("lastConfig");
        QTest::newRow("missing") << QVariant();
        QTest::newRow("empty") << QVariant(QByteArray());
        // The explicit length of 10 keeps the leading control bytes as part of the data.
        QTest::newRow("not json") << QVariant(QByteArray("\x01\x02garbage{", 10));
        QTest::newRow("json array") << QVariant(QByteArray("[1,2]"));
        QTest::newRow("object") << QVariant(QByteArray("{}"));
    }

    void restoreLast()
    {
        QFETCH(QVariant, lastConfig);
        // An invalid QVariant marks the "missing" row: the key is left unset rather than stored as
        // a null value.
        if (lastConfig.isValid())
            HLUiStateWidgetSettings(QStringLiteral("ZvConfigStorage")).setValue(QStringLiteral("LastConfig"), lastConfig);
        ZvConfigStorage storage;
        storage.restoreLast();
        QVERIFY(storage.config()->devicesCtl()->devices().isEmpty());
    }

    void saveLastStoresCompactJson()
    {
        ZvConfigStorage storage;
        storage.saveLast();
        const QByteArray data = stored(QStringLiteral("ZvConfigStorage/LastConfig")).toByteArray();
        // Even an empty document produces a non-empty value, and the value must contain no
        // newline, that is, compact JSON.
        QVERIFY(!data.isEmpty());
        QVERIFY(!data.contains('\n'));
        XwError err;
        // Loading the stored bytes back into the same document proves the compact form is still a
        // readable configuration.
        storage.config()->loadFromBytes(data, err);
        QVERIFY(err.isSuccess());
    }

    void lastConfigRestoresDocumentExactly()
    {
        QByteArray before;
        {
            ZvConfigStorage storage;
            HLConfigDevicesCtl *ctl = storage.config()->devicesCtl();
            XwError err;
            for (const char *addr : {"10.0.0.1", "10.0.0.2", "10.0.0.3"}) {
                ctl->addDevice(ipRef(QLatin1String(addr)), err);
            }
            // Removing the middle device of three leaves two devices whose instances are not
            // consecutive. The final check expects the second one to still read "Device3" after
            // the restore.
            ctl->removeDevice(ctl->devices().at(1));
            ctl->devices().at(0)->setCustomName(QStringLiteral("Fan"));
            ctl->devices().at(1)->setEnabled(false);
            // err is checked once after all three adds, so a failure in any of them fails this
            // check.
            QVERIFY(err.isSuccess());
            before = storage.config()->saveToBytes();
            storage.saveLast();
        }
        ZvConfigStorage storage;
        storage.restoreLast();
        // Byte-for-byte equality covers the custom name, the disabled flag and the order, not just
        // the number of devices.
        QCOMPARE(storage.config()->saveToBytes(), before);
        QCOMPARE(storage.config()->devicesCtl()->devices().at(1)->instanceText(), QStringLiteral("Device3"));
    }

    // A file that fails to load, wherever it fails, leaves the open
    // document exactly as it was: no unsaved work is lost to a bad file.
    void failedLoadLeavesDocument_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty: an endless device
        QTest::addColumn<int>("code");
        // badRef starts as a valid reference and has only its "IP" object replaced by one with an
        // out-of-range octet, so the parse fails on the address alone.
        QJsonObject badRef = ipRef("10.0.0.9").toJson();
        badRef.insert("IP", QJsonObject{{"IPv4Addr", "999.1.1.1"}});
        QTest::newRow("endless input") << QByteArray() << -204;
        QTest::newRow("not json") << QByteArray("{\"Version\":") << -12;
        // Each device is valid alone. The clash appears only when the second claims the id the
        // first already took, so a partly built document must be thrown away.
        QTest::newRow("second device's id taken")
            << documentBytes({deviceElement(ipRef("10.0.0.7"), idConfig("1")), deviceElement(ipRef("10.0.0.8"), idConfig("1"))})
            << -27;
        QTest::newRow("second device's address bad")
            << documentBytes({deviceElement(ipRef("10.0.0.7"), idConfig("1")), deviceElement(badRef, idConfig("2"))}) << -12;
        // The id is the largest signed 64-bit value, and the row expects it to be rejected with
        // -28.
        QTest::newRow("id beyond range")
            << documentBytes({deviceElement(ipRef("10.0.0.7"), idConfig("9223372036854775807"))}) << -28;
    }

    void failedLoadLeavesDocument()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, code);
        QTemporaryDir dir;
        // With no bytes the row loads this endless device instead of a temporary file and expects
        // -204 back.
        QString path = QStringLiteral("/dev/zero");
        if (!bytes.isEmpty()) {
            // The QFile closes when this block ends, flushing the bytes before loadFile reads the
            // path.
            QFile file(dir.filePath(QStringLiteral("bad.zvcfg")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
            path = file.fileName();
        }
        ZvConfigStorage storage;
        XwError err;
        // The document is edited before the load, so an unchanged byte image after the failure
        // shows the load did not touch it.
        storage.config()->devicesCtl()->addDevice(ipRef("10.0.0.1"), err);
        storage.config()->devicesCtl()->devices().at(0)->setCustomName(QStringLiteral("unsaved"));
        const QByteArray before = storage.config()->saveToBytes();
        storage.loadFile(path, err);
        QCOMPARE(err.code(), code);
        QCOMPARE(storage.config()->saveToBytes(), before);
    }

    void loadFileReplacesDocument()
    {
        QTemporaryDir dir;
        const QByteArray bytes = documentBytes({deviceElement(ipRef("10.0.0.7"), idConfig("3"))});
        QFile file(dir.filePath(QStringLiteral("good.zvcfg")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        ZvConfigStorage storage;
        XwError err;
        // A device present before the load must be gone afterwards: the file replaces the document
        // instead of merging into it.
        storage.config()->devicesCtl()->addDevice(ipRef("10.0.0.1"), err);
        storage.loadFile(file.fileName(), err);
        QVERIFY(err.isSuccess());
        const QList<HLConfigDevice *> devices = storage.config()->devicesCtl()->devices();
        QCOMPARE(devices.size(), 1);
        QCOMPARE(devices.at(0)->instanceText(), QStringLiteral("Device3"));
    }

    void fileErrors()
    {
        QTemporaryDir dir;
        HLConfig config;
        XwError err;
        // A missing file reports -200, with the type "HL" and the file name in the text.
        config.loadFromFile(dir.filePath(QStringLiteral("missing.zvcfg")), err);
        QCOMPARE(err.code(), -200);
        QCOMPARE(err.type(), QStringLiteral("HL"));
        QVERIFY(err.text().contains(QStringLiteral("missing.zvcfg")));

        // The first error wins: later steps do nothing.
        config.saveToFile(dir.filePath(QStringLiteral("x.zvcfg")), err);
        QCOMPARE(err.code(), -200);

        err.clear();
        // The parent folders of the target do not exist yet; saveToFile must create them.
        config.saveToFile(dir.filePath(QStringLiteral("sub/dir/y.zvcfg")), err);
        QVERIFY(err.isSuccess());
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("sub/dir/y.zvcfg"))));

        QFile bad(dir.filePath(QStringLiteral("bad.zvcfg")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not json");
        bad.close();
        config.loadFromFile(bad.fileName(), err);
        // Unparseable content gives -12, the same code the "not json" load row expects.
        QCOMPARE(err.code(), -12);

        err.clear();
        // A directory cannot be created as a file.
        config.saveToFile(dir.path(), err);
        QCOMPARE(err.code(), -201);
    }
};

QTEST_MAIN(TestZvConfigStorage)
#include "tst_zvconfigstorage.moc"
