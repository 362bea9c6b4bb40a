/*
 * Feeds zvctl's doc-show and doc-resave hand-built .zvcfg files and checks their output, error
 * lines and exit codes. element() and document() build a version 2 document's JSON with a device
 * list and a Device LastID, and write() stores the bytes in the temporary directory for each run.
 * Bad or oversized files must give exit 1 and one exact error line. Resaving must keep ids and the
 * id register, reload to identical bytes, and create no output when loading fails.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

#include "zvctlrunner.h"

class tst_ZvctlDoc : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Returns an empty path when the file cannot be opened.
    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile f(m_dir.filePath(name));
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        f.write(bytes);
        return f.fileName();
    }

    // One ORKA-4 PX-30E device reached by IPv4 address, with an empty "zv" section. The id becomes
    // the instance name, e.g. "3" is shown as "Device3".
    static QJsonObject element(const QString &addr, const QString &id)
    {
        return {{"DevRef", QJsonObject{{"RefType", "zv_ipaddr"},
                                       {"DevInfo", QJsonObject{{"Type", "ORKA-4 NPS"}, {"Mod", "ORKA-4 PX-30E"}}},
                                       {"IP", QJsonObject{{"IPv4Addr", addr}}}}},
                {"Config", QJsonObject{{"InstanceRef", QJsonObject{{"ObjType", "Device"}, {"InstanceID", id}, {"Scope", "global_cfg"}}},
                                       {"zv", QJsonObject()},
                                       {"CustomName", ""},
                                       {"Enabled", true}}}};
    }

    // `lastId` -1 stands for the largest 64-bit id.
    static QByteArray document(const QJsonArray &devices, qint64 lastId)
    {
        // For example, -1 becomes 9223372036854775807, the qint64 maximum.
        if (lastId < 0)
            lastId = std::numeric_limits<qint64>::max();
        // LastID is stored as a decimal string, like the instance ids.
        return QJsonDocument(QJsonObject{{"Version", 2},
                                         {"ObjectsIDRegister", QJsonObject{{"Types", QJsonArray{QJsonObject{{"Type", "Device"}, {"LastID", QString::number(lastId)}}}}}},
                                         {"ConfigDevicesCtl", QJsonObject{{"Devices", devices}}}})
            .toJson(QJsonDocument::Compact);
    }

private Q_SLOTS:
    void showDevices()
    {
        // Ids 1 and 3 with LastID 4; doc-show lists devices in file order, so index 1 is Device3.
        const QString path = write("two.zvcfg", document({element("10.0.0.1", "1"), element("10.0.0.7", "3")}, 4));
        const ZvctlRun run = runZvctl({"doc-show", path});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject out = QJsonDocument::fromJson(run.out).object();
        QCOMPARE(out.value("version").toInt(), 2);
        QCOMPARE(out.value("lastIds").toObject().value("Device").toInt(), 4);
        const QJsonArray devices = out.value("devices").toArray();
        QCOMPARE(devices.size(), 2);
        QCOMPARE(devices.at(1).toObject().value("instance").toString(), QStringLiteral("Device3"));
        QCOMPARE(devices.at(1).toObject().value("refType").toString(), QStringLiteral("zv_ipaddr"));
        QCOMPARE(devices.at(1).toObject().value("typeName").toString(), QStringLiteral("ORKA-4 NPS"));
        // The key joins the module name, "_eth_ip" and the address.
        QCOMPARE(devices.at(1).toObject().value("key").toString(), QStringLiteral("ORKA-4 PX-30E_eth_ip10.0.0.7"));
        // A default PX-30E: four channels with two measurements each, two low-power relays, one input.
        QCOMPARE(devices.at(1).toObject().value("channels").toObject(),
                 (QJsonObject{{"acq", 4}, {"meas", 8}, {"events", 0}, {"dout", 2}, {"din", 1}}));
    }

    // Each row pairs file bytes with the exact stderr line doc-show must print.
    void showRefusesBadFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("not json") << QByteArray("{") << QByteArray("error: HL -12: Invalid configuration format\n");
        QTest::newRow("newer version") << QByteArray(R"({"Version":3})") << QByteArray("error: HL -12: Invalid configuration format\n");
        // Two devices sharing InstanceID "1" are refused as already present.
        QTest::newRow("duplicate id") << document({element("10.0.0.1", "1"), element("10.0.0.2", "1")}, 1)
                                      << QByteArray("error: HL -27: Specified object is already present in configuration\n");
        // Both an id at the qint64 maximum and a LastID at it are refused as invalid identifiers.
        QTest::newRow("id at the 64-bit limit") << document({element("10.0.0.1", "9223372036854775807")}, 1)
                                                << QByteArray("error: HL -28: Invalid configuration object identificator\n");
        QTest::newRow("last id at the 64-bit limit") << document({element("10.0.0.1", "1")}, -1)
                                                     << QByteArray("error: HL -28: Invalid configuration object identificator\n");
        // The message names the offending device instance and quotes its address.
        QTest::newRow("address that does not parse")
            << document({element("10.0.0.1", "1"), element("999.1.1.1", "2")}, 2)
            << QByteArray("error: HL -12: Invalid configuration format. Device2: \"999.1.1.1\" is no module's "
                          "IPv4 address.\n");
    }

    void showRefusesBadFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, line);
        // If write() fails, the empty path is passed on and the run's error line will not match.
        const ZvctlRun run = runZvctl({"doc-show", write("bad.zvcfg", bytes)});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, line);
        QVERIFY(run.out.isEmpty());
    }

    // Reading stops at 64 MiB, whatever the file claims or never ends.
    void showRefusesHugeInput_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("endless device") << "/dev/zero";
        QTest::newRow("sparse file over the limit") << "SPARSE";
    }

    void showRefusesHugeInput()
    {
        QFETCH(QString, path);
        // "SPARSE" is a marker replaced by a real file. Resizing to (64 << 20) + 1 = 67108865
        // bytes makes the file one byte over the limit without writing any data.
        if (path == QLatin1String("SPARSE")) {
            QFile f(m_dir.filePath("huge.zvcfg"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize((qint64(64) << 20) + 1));
            path = f.fileName();
        }
        const ZvctlRun run = runZvctl({"doc-show", path});
        QCOMPARE(run.exitCode, 1);
        // The error line ends with the path that was refused.
        QCOMPARE(run.err, QStringLiteral("error: HL -204: File is too large: %1\n").arg(path).toUtf8());
    }

    void resave()
    {
        const QByteArray original = document({element("10.0.0.1", "2"), element("10.0.0.2", "5")}, 9);
        const QString in = write("in.zvcfg", original);
        // The out/ directory does not exist yet, so doc-resave must create it for the run to
        // succeed.
        const QString out = m_dir.filePath("out/re.zvcfg");
        ZvctlRun run = runZvctl({"doc-resave", in, "-o", out});
        QCOMPARE(run.exitCode, 0);
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray once = f.readAll();
        f.close();
        const QJsonArray devices = QJsonDocument::fromJson(once)["ConfigDevicesCtl"]["Devices"].toArray();
        QCOMPARE(devices.size(), 2);
        QCOMPARE(devices.at(1)["Config"]["InstanceRef"]["InstanceID"].toString(), QStringLiteral("5"));
        QCOMPARE(devices.at(1)["DevRef"]["IP"]["IPv4Addr"].toString(), QStringLiteral("10.0.0.2"));
        // The id register, including LastID 9, must survive the resave unchanged.
        QCOMPARE(QJsonDocument::fromJson(once)["ObjectsIDRegister"], QJsonDocument::fromJson(original)["ObjectsIDRegister"]);

        // What was saved loads back and saves to the same bytes.
        const QString twice = m_dir.filePath("out/twice.zvcfg");
        // The second resave, taken from the first one's output, must produce byte-identical
        // content.
        QCOMPARE(runZvctl({"doc-resave", out, "-o", twice}).exitCode, 0);
        QFile g(twice);
        QVERIFY(g.open(QIODevice::ReadOnly));
        QCOMPARE(g.readAll(), once);

        // A load error writes nothing.
        const QString bad = write("dup.zvcfg", document({element("10.0.0.1", "1"), element("10.0.0.2", "1")}, 1));
        const QString none = m_dir.filePath("none.zvcfg");
        run = runZvctl({"doc-resave", bad, "-o", none});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(!QFile::exists(none));

        // Without -o the output path is missing, which is an argument error.
        QCOMPARE(runZvctl({"doc-resave", in}).exitCode, 2);
    }
};

QTEST_GUILESS_MAIN(tst_ZvctlDoc)
#include "tst_zvctl_doc.moc"
