/*
 * Tests the devices tree model on its own, without running modules. A document built with the
 * fixture helpers is attached through setDevicesCtl, and QAbstractItemModelTester checks the
 * model's consistency while rows are added, re-pointed, renamed and removed. One helper reads a
 * whole row as texts, and another forces a connection state onto a device by installing a state
 * reference. Data-driven rows pair each connection state with its text, background brush and text
 * colour, and the contrast helper checks that each pair stays readable.
 */
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include "editors/zvdevicesconfigtreemodel.h"
#include "editors/zvdevicesconfigtreemodelparamtreeconstate.h"
#include "uikit/zvtextcontrast.h"
#include "editorsfixture.h"
#include "tests/hlconfig/hlconfigfixture.h"
#include "hlconfig/hlconfigdevicestateref.h"
#include "modlink/zvdevicerefnetsvc.h"
#include "uikit/tableviewsettings.h"

using namespace EditorsFixture;

// The devices tree without modules: its columns, rows that follow the
// document, and connection states that read without colour.
class TestZvDevicesConfigTreeModel : public QObject
{
    Q_OBJECT

    static QStringList row(const QAbstractItemModel &model, int r)
    {
        // Display texts of every column of row r, so that a whole row compares as one list.
        QStringList texts;
        for (int c = 0; c < model.columnCount(); ++c)
            texts << model.index(r, c).data().toString();
        return texts;
    }

    // Type name of the acquisition module the fixture adds, expected in the first column.
    static QString typeName() { return acquisitionModule()->typeName(); }

    static void setState(HLConfigDevice *device, int conState)
    {
        // Only the Error state carries an error, and its message is the tooltip checked later;
        // every other state gets a default error.
        const XwError err = conState == HLConfigDeviceStateRef::Error
            ? XwError(-303, QStringLiteral("HL"), QStringLiteral("Specified device is not found"))
            : XwError();
        // The state reference holds a clone of the device's own reference and no measurement
        // device.
        device->setDevStateRef(QSharedPointer<HLConfigDeviceStateRef>::create(
            device->reference()->clone(), err, conState, QSharedPointer<XwMeas::Device>()));
    }

private Q_SLOTS:
    void columns()
    {
        HLConfig doc;
        addModule(doc, QStringLiteral("127.0.0.120"));
        ZvDevicesConfigTreeModel model;
        // The tester is attached before setDevicesCtl, so the rows appearing through that call are
        // checked too.
        QAbstractItemModelTester tester(&model);
        model.setDevicesCtl(doc.devicesCtl());
        QStringList headers;
        for (int c = 0; c < model.columnCount(); ++c)
            headers << model.headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList{"Module type", "Connection method", "Connection parameters",
                                       "Connection state", "Serial", "Firmware Version", "Name"}));
        // A freshly added module reads "No Connection", with serial, firmware and name all empty.
        QCOMPARE(row(model, 0), (QStringList{typeName(), "IP Address", "127.0.0.120", "No Connection", "", "", ""}));
        // Only the module's own name is edited in place.
        for (int c = 0; c < model.columnCount(); ++c) {
            QCOMPARE(model.index(0, c).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
            QCOMPARE(bool(model.flags(model.index(0, c)) & Qt::ItemIsEditable), c == model.nameColumn());
        }
        // Not open: serial and firmware are empty on the disabled background.
        const QBrush disabled = TableViewSettings::instance()->disabledBrush();
        QCOMPARE(model.index(0, 4).data(Qt::BackgroundRole).value<QBrush>(), disabled);
        QCOMPARE(model.index(0, 5).data(Qt::BackgroundRole).value<QBrush>(), disabled);
        // The state column has no background role while unconnected, unlike the disabled serial
        // and firmware cells.
        QVERIFY(!model.index(0, 3).data(Qt::BackgroundRole).isValid());
    }

    void rowsFollowTheDocument()
    {
        HLConfig doc;
        HLConfigDevice *first = addModule(doc, QStringLiteral("127.0.0.121"));
        addModule(doc, QStringLiteral("127.0.0.122"));
        ZvDevicesConfigTreeModel model;
        QAbstractItemModelTester tester(&model);
        model.setDevicesCtl(doc.devicesCtl());
        QCOMPARE(model.rowCount(), 2);

        XwError err;
        // A reference by network name instead of by IP, so the row's method column reads "Network
        // name".
        const XwMeas::ZvDeviceRefNetSvc byName{XwMeas::ZvModuleInfo(acquisitionModule()), QStringLiteral("pump-1")};
        HLConfigDevice *third = doc.devicesCtl()->addDevice(byName, err);
        QVERIFY(err.isSuccess());
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(row(model, 2), (QStringList{typeName(), "Network name", "pump-1", "No Connection", "", "", ""}));

        // Re-pointed: the row goes and comes back in the same place.
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        doc.devicesCtl()->changeDeviceRef(first, ipRef(QStringLiteral("127.0.0.123"), acquisitionModule()), err);
        QVERIFY(err.isSuccess());
        QCOMPARE(removed.count(), 1);
        QCOMPARE(inserted.count(), 1);
        // Argument 1 of rowsInserted is the first inserted row; 0 means the re-pointed module came
        // back in its own place.
        QCOMPARE(inserted.at(0).at(1).toInt(), 0);
        QCOMPARE(model.device(model.index(0, 0)), first);
        QCOMPARE(model.index(0, 2).data().toString(), QStringLiteral("127.0.0.123"));

        // Name, state and enabled flag refresh the row.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        third->setCustomName(QStringLiteral("pump"));
        QCOMPARE(changed.count(), 1);
        // Only the renamed module's row, row 2, is reported as changed.
        QCOMPARE(changed.at(0).at(0).value<QModelIndex>().row(), 2);
        setState(third, HLConfigDeviceStateRef::Connected);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(model.index(2, 3).data().toString(), QStringLiteral("Connected"));
        third->setEnabled(false);
        QCOMPARE(changed.count(), 3);
        // A disabled module gets a foreground colour, while the enabled module in row 1 has none.
        QVERIFY(model.index(2, 0).data(Qt::ForegroundRole).isValid());
        QVERIFY(!model.index(1, 0).data(Qt::ForegroundRole).isValid());

        doc.devicesCtl()->removeDevice(third);
        QCOMPARE(model.rowCount(), 2);
        // indexOf gives an invalid index for a device that is no longer in the document.
        QCOMPARE(model.indexOf(third), QModelIndex());
        // A removed entry's signals no longer reach the model.
        QCOMPARE(changed.count(), 3);
    }

    void documentGoesFirst()
    {
        auto doc = std::make_unique<HLConfig>();
        addModule(*doc, QStringLiteral("127.0.0.124"));
        ZvDevicesConfigTreeModel model;
        model.setDevicesCtl(doc->devicesCtl());
        QCOMPARE(model.rowCount(), 1);
        // The document is destroyed while the model outlives it; the model must then show no rows.
        doc.reset();
        QCOMPARE(model.rowCount(), 0);
    }

    // Each row gives the state value, its text, its background brush and its text colour: white on
    // Connecting and Connected, black on Error.
    void statesReadWithoutColour_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QBrush>("background");
        QTest::addColumn<QColor>("foreground");
        const TableViewSettings *colours = TableViewSettings::instance();
        QTest::newRow("connecting") << int(HLConfigDeviceStateRef::Connecting) << "Connection..."
                                    << colours->inProgressBrush() << QColor(Qt::white);
        QTest::newRow("connected") << int(HLConfigDeviceStateRef::Connected) << "Connected"
                                   << colours->goodBrush() << QColor(Qt::white);
        QTest::newRow("error") << int(HLConfigDeviceStateRef::Error) << "Error" << colours->errorBrush()
                               << QColor(Qt::black);
    }

    void statesReadWithoutColour()
    {
        QFETCH(int, state);
        QFETCH(QString, text);
        QFETCH(QBrush, background);
        QFETCH(QColor, foreground);
        HLConfig doc;
        HLConfigDevice *device = addModule(doc, QStringLiteral("127.0.0.125"));
        ZvDevicesConfigTreeModel model;
        model.setDevicesCtl(doc.devicesCtl());
        setState(device, state);
        const QModelIndex cell = model.index(0, 3);
        QCOMPARE(cell.data().toString(), text);
        QCOMPARE(cell.data(Qt::BackgroundRole).value<QBrush>(), background);
        // The foreground is read as a brush and reduced to its colour, so the contrast check
        // compares plain colours.
        const QColor shown = cell.data(Qt::ForegroundRole).value<QBrush>().color();
        QCOMPARE(shown, foreground);
        // Whatever the colours are, the text on them is readable.
        QVERIFY2(ZvTextContrast::ratio(shown, background.color()) >= ZvTextContrast::MinReadableRatio,
                 qPrintable(QString::number(ZvTextContrast::ratio(shown, background.color()))));
        // Only Error has a tooltip, which is the error message set by setState; the other states
        // give an empty string.
        QCOMPARE(cell.data(Qt::ToolTipRole).toString(),
                 state == HLConfigDeviceStateRef::Error ? QStringLiteral("Specified device is not found") : QString());
    }

    void contrastRatios()
    {
        // Black on white is 21:1, compared in tenths through qRound to avoid an exact floating
        // point match.
        QCOMPARE(qRound(ZvTextContrast::ratio(Qt::black, Qt::white) * 10), 210);
        // Identical colours give 1.0, the lowest possible ratio.
        QCOMPARE(ZvTextContrast::ratio(Qt::gray, Qt::gray), 1.0);
        // Mid grey: black is the readable one; dark blue: white is.
        QCOMPARE(ZvTextContrast::textOn(QColor(128, 128, 128)), QColor(Qt::black));
        QCOMPARE(ZvTextContrast::textOn(QColor(0, 0, 128)), QColor(Qt::white));
    }
};

QTEST_MAIN(TestZvDevicesConfigTreeModel)
#include "tst_zvdevicesconfigtreemodel.moc"
