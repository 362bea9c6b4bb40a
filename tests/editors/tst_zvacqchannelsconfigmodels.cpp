/*
 * Checks the channel table models over acquisition modules: the General, Transducer and Phase
 * Trigger models, plus the selection model's columns. Most tests build a Tables instance. That is
 * a document with two acquisition modules, the three models set on it and following one shared
 * ZvDeviceFilterSelection, a QAbstractItemModelTester per model, and an undo history attached
 * last. Changes are made either through setData or directly on channel objects with acq. They are
 * checked through cell texts and roles, channel JSON, the saved document bytes and the history
 * count. The C locale is set once first, so numbers are formatted with a dot.
 */
#include <QAbstractItemModelTester>
#include <QLocale>
#include <QTest>

#include "acqchannelsfixture.h"
#include "editors/zvacqchannelsconfiggeneralmodel.h"
#include "editors/zvacqchannelsconfigphasetriggermodel.h"
#include "editors/zvacqchannelsconfigtransducermodel.h"
#include "editors/zvacqchannelselectionmodel.h"
#include "editors/zvacqphasetrigconfigparamthreshold.h"
#include "editors/zvdevicefilterselection.h"
#include "uikit/comboboxvalseditordelegate.h"
#include "uikit/tableviewsettings.h"
#include "xwmeas/zvacqchannelphasetrigconfig.h"
#include "xwmeas/zvacqchannelphasetrigpolarity.h"
#include "xwmeas/zvacqchanneltype.h"
#include "xwmeas/zvacqsensorcontype.h"
#include "xwmeas/zvconfighystval.h"
#include "xwmeas/zvmeasconfig.h"
#include "xwmeas/zvmeastype.h"

using namespace AcqChannelsFixture;
using namespace EditorsFixture;
using XwMeas::ZvAcqChannelTypes;
using XwMeas::ZvAcqSensorConTypes;

namespace {

// Column positions.
enum GeneralColumn { GEn, GModule, GChannel, GType, GCustomName };
// Follows the Transducer header order checked in columns(). transducerCells walks TConType through
// TMaxMeas and looks up its expected texts at column - TConType, so this order must match both.
enum TransducerColumn {
    TModule,
    TChannel,
    TName,
    TConType,
    TMinValid,
    TMaxValid,
    TDcShort,
    TDcOpen,
    TScale,
    TOffset,
    TMinMeas,
    TMaxMeas
};
// Follows the Phase Trigger header order checked in columns().
enum PhaseTriggerColumn { PModule, PChannel, PName, PEventsPerRev, PThreshold, PHysteresis, PPolarity };

// Collects the horizontal header text of every column, in column order.
QStringList headers(const QAbstractItemModel &model)
{
    QStringList names;
    for (int column = 0; column < model.columnCount(); ++column)
        names << model.headerData(column, Qt::Horizontal).toString();
    return names;
}

// paramWidth is read through the HLChannelsModel base, which is why columns() holds every table,
// including the selection model, as that base.
QList<int> columnWidths(const HLChannelsModel &model)
{
    QList<int> result;
    for (int column = 0; column < model.columnCount(); ++column)
        result << model.paramWidth(column);
    return result;
}

// Display text of one cell, read through the model index as a string.
QString text(const QAbstractItemModel &model, int row, int column)
{
    return model.index(row, column).data().toString();
}

// Measurement type ids in the channel's stored order, so whole lists can be compared, order
// included.
QStringList measTypes(const XwMeas::ZvAcqChannelConfig *channel)
{
    QStringList ids;
    for (const XwMeas::ZvMeasConfig *meas : channel->measurements())
        ids << meas->type()->id();
    return ids;
}

// A document of two acquisition modules with its undo history, and the
// table models over it following one module selection.
struct Tables
{
    // doc is declared before the modules, so it is constructed before addModule runs in the
    // initialisers below; members are built in declaration order.
    HLConfig doc;
    HLConfigDevice *a = addModule(doc, QStringLiteral("10.0.0.1"));
    // a and b differ only in address, so a module cell tells them apart by its trailing "(IP: …)"
    // text.
    HLConfigDevice *b = addModule(doc, QStringLiteral("10.0.0.2"));
    ZvDeviceFilterSelection selection;
    ZvAcqChannelsConfigGeneralModel general;
    ZvAcqChannelsConfigTransducerModel transducer;
    ZvAcqChannelsConfigPhaseTriggerModel phaseTrigger;
    // Each tester checks its model's consistency on every change and fails the running QtTest on
    // any breach. Row moves between tables are thus checked as well, not only their counts.
    QAbstractItemModelTester generalTester{&general, QAbstractItemModelTester::FailureReportingMode::QtTest};
    QAbstractItemModelTester transducerTester{&transducer, QAbstractItemModelTester::FailureReportingMode::QtTest};
    QAbstractItemModelTester phaseTriggerTester{&phaseTrigger,
                                                QAbstractItemModelTester::FailureReportingMode::QtTest};
    // Set in the constructor body, after the models are attached.
    HLConfigModificationTracker *history;

    // All three models get the document and the one shared selection, so a single setDevice call
    // filters them together. The history is attached only after both modules were added, so adding
    // them is not counted.
    Tables()
    {
        for (HLChannelsModel *model : {static_cast<HLChannelsModel *>(&general),
                                       static_cast<HLChannelsModel *>(&transducer),
                                       static_cast<HLChannelsModel *>(&phaseTrigger)}) {
            model->setConfig(&doc);
            model->followSelection(&selection);
        }
        history = attachHistory(doc);
    }
    // The destructor body runs before any member is destroyed, so the history is detached while
    // doc still exists.
    ~Tables() { history->attach(nullptr); }
};

} // namespace

class tst_ZvAcqChannelsConfigModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The C locale fixes how numbers are formatted, such as the dot in 1176.798 m/s².
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Expected headers and default widths per table. The selection table has the General columns
    // without En.
    void columns_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("widths");
        QTest::newRow("general") << "general"
                                 << QStringList{"En", "Module", "Channel", "Type", "Custom name"}
                                 << QList<int>{40, 300, 60, 180, 200};
        QTest::newRow("transducer") << "transducer"
                                    << QStringList{"Module", "Channel", "Name", "Connection Method", "Min valid",
                                                   "Max valid", "DC check: short", "DC check: open", "Scale factor",
                                                   "Offset", "Min meas value", "Max meas value"}
                                    << QList<int>{300, 60, 200, 220, 135, 135, 135, 135, 135, 135, 135, 135};
        QTest::newRow("phase trigger") << "phase trigger"
                                       << QStringList{"Module", "Channel", "Name", "Events Per Revolution",
                                                      "Threshold", "Hysteresis", "Polarity"}
                                       << QList<int>{300, 60, 200, 180, 180, 180, 180};
        QTest::newRow("selection") << "selection" << QStringList{"Module", "Channel", "Type", "Custom name"}
                                   << QList<int>{300, 60, 180, 200};
    }

    void columns()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, widths);
        // Every table is held through the HLChannelsModel base so that headers and columnWidths
        // take them alike.
        std::unique_ptr<HLChannelsModel> model;
        if (table == QLatin1String("general"))
            model = std::make_unique<ZvAcqChannelsConfigGeneralModel>();
        else if (table == QLatin1String("transducer"))
            model = std::make_unique<ZvAcqChannelsConfigTransducerModel>();
        else if (table == QLatin1String("phase trigger"))
            model = std::make_unique<ZvAcqChannelsConfigPhaseTriggerModel>();
        else
            model = std::make_unique<ZvAcqChannelSelectionModel>();
        QCOMPARE(headers(*model), names);
        QCOMPARE(columnWidths(*model), widths);
    }

    // What the General table shows of a new module, and which cells edit.
    void generalRows()
    {
        Tables t;
        // With module b selected, General shows its four channels only, and row 1 is b's channel
        // index 1, shown as channel 2.
        t.selection.setDevice(t.b);
        acq(t.b, 1)->setCustomName(QStringLiteral("Pump DE"));
        acq(t.b, 2)->setEnabled(true);
        QCOMPARE(t.general.rowCount(), 4);
        QCOMPARE(text(t.general, 1, GChannel), QStringLiteral("2"));
        QCOMPARE(text(t.general, 1, GType), QStringLiteral("Vibroacceleration"));
        QCOMPARE(text(t.general, 1, GCustomName), QStringLiteral("Pump DE"));
        QVERIFY(text(t.general, 1, GModule).endsWith(QStringLiteral("(IP: 10.0.0.2)")));
        // Channels of a new module start disabled. Only index 2 was enabled above, so row 2 is
        // checked and row 1 is not.
        QCOMPARE(t.general.index(1, GEn).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QCOMPARE(t.general.index(2, GEn).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QVERIFY(t.general.index(0, GType).flags() & Qt::ItemIsEditable);
        QVERIFY(t.general.index(0, GCustomName).flags() & Qt::ItemIsEditable);
        QVERIFY(!(t.general.index(0, GChannel).flags() & Qt::ItemIsEditable));
        QVERIFY(!(t.general.index(0, GModule).flags() & Qt::ItemIsEditable));
        // The Type cell offers its choices through ItemsRole as combo items. There are three, and
        // the third is the phase trigger.
        const QList<ComboBoxValsEditorDelegate::Item> types =
            t.general.index(0, GType).data(ComboBoxValsEditorDelegate::ItemsRole).value<QList<ComboBoxValsEditorDelegate::Item>>();
        QCOMPARE(types.size(), 3);
        QCOMPARE(types.at(2).value.toString(), QStringLiteral("zv_chtype_phase_trig"));
    }

    // En applies a real change only; each applied change is one modification.
    void enabledColumn()
    {
        Tables t;
        t.selection.setDevice(t.a);
        const QModelIndex en = t.general.index(0, GEn);
        // Unchecking a channel that is already unchecked is refused and records nothing. Checking
        // is applied, written to Enabled in the channel JSON, and recorded once. Checking again is
        // refused, so the count stays at 1.
        QVERIFY(!t.general.setData(en, Qt::Unchecked, Qt::CheckStateRole));
        QCOMPARE(t.history->count(), 0);
        QVERIFY(t.general.setData(en, Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(acqJson(t.a, 0).value(QStringLiteral("Enabled")).toBool(), true);
        QCOMPARE(en.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QVERIFY(!t.general.setData(en, Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(t.history->count(), 1);
    }

    void transducerCells_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("conType");
        QTest::addColumn<QStringList>("texts"); // columns Connection Method to Max meas value
        // Each row lists nine texts, Connection Method through Max meas value. An empty text marks
        // a cell that does not apply, such as Offset and Min meas value in every row, or the
        // DC-check cells on a voltage output.
        QTest::newRow("accelerometer on ICP")
            << "zv_chtype_vibro_accel" << "zv_sensor_contype_icp"
            << QStringList{"ICP", "0.000 V", "24.000 V", "1.500 V", "21.000 V", "100.000 mV/g", "", "",
                           "1176.798 m/s²"};
        QTest::newRow("accelerometer on a voltage output")
            << "zv_chtype_vibro_accel" << "zv_sensor_contype_vout_pos_sup"
            << QStringList{"Voltage out, positive supply", "0.000 V", "24.000 V", "", "", "100.000 mV/g", "", "",
                           "1176.798 m/s²"};
        QTest::newRow("proximeter")
            << "zv_chtype_radial_vibr" << "zv_sensor_contype_vout_pos_sup"
            << QStringList{"Voltage out, positive supply", "2.950 V", "16.720 V", "", "", "7.870 V/mm", "", "",
                           "0.875 mm"};
    }

    // Cells shown, and cells that do not apply (empty, disabled background,
    // not editable), per sensor and connection.
    void transducerCells()
    {
        QFETCH(QString, type);
        QFETCH(QString, conType);
        QFETCH(QStringList, texts);
        Tables t;
        t.selection.setDevice(t.a);
        acq(t.a, 0)->setType(ZvAcqChannelTypes::byId(type));
        acq(t.a, 0)->sensor()->setConType(ZvAcqSensorConTypes::byId(conType));
        // Empty cells must also carry the disabled brush and refuse editing. The connection cell
        // is left to the check after the loop, because whether it edits depends on the sensor.
        for (int column = TConType; column <= TMaxMeas; ++column) {
            const QModelIndex cell = t.transducer.index(0, column);
            const QString expected = texts.at(column - TConType);
            QCOMPARE(cell.data().toString(), expected);
            if (expected.isEmpty()) {
                QCOMPARE(cell.data(Qt::BackgroundRole).value<QBrush>(), TableViewSettings::instance()->disabledBrush());
                QVERIFY(!(cell.flags() & Qt::ItemIsEditable));
            } else if (column != TConType) {
                QVERIFY(cell.flags() & Qt::ItemIsEditable);
            }
        }
        // The proximeter has one connection on this module: nothing to choose.
        QCOMPARE(bool(t.transducer.index(0, TConType).flags() & Qt::ItemIsEditable),
                 type == QLatin1String("zv_chtype_vibro_accel"));
    }

    // Either end may be typed first, so an upside-down valid range is taken,
    // but both of its cells show it: the error background and the reason.
    void validRangeUpsideDownMarked_data()
    {
        // On an accelerometer the valid range starts at 0 … 24 V, as transducerCells shows. So min
        // 23 stays below the maximum, min 24 meets it and is marked, min 30 passes it, and max -1
        // falls below min 0.
        QTest::addColumn<int>("column");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("marked");
        QTest::newRow("min below max") << int(TMinValid) << 23.0 << false;
        QTest::newRow("min equal to max") << int(TMinValid) << 24.0 << true;
        QTest::newRow("min above max") << int(TMinValid) << 30.0 << true;
        QTest::newRow("max below min") << int(TMaxValid) << -1.0 << true;
        QTest::newRow("max above min") << int(TMaxValid) << 0.5 << false;
    }

    void validRangeUpsideDownMarked()
    {
        QFETCH(int, column);
        QFETCH(double, value);
        QFETCH(bool, marked);
        Tables t;
        t.selection.setDevice(t.a);
        acq(t.a, 0)->setType(ZvAcqChannelTypes::byId(QStringLiteral("zv_chtype_vibro_accel")));
        // Before the edit neither end has a background, so any mark afterwards comes from this
        // edit.
        for (int end : {TMinValid, TMaxValid})
            QVERIFY(!t.transducer.index(0, end).data(Qt::BackgroundRole).isValid());
        // The edit is accepted even when it turns the range upside down, and EditRole reads back
        // exactly the value given.
        QVERIFY(t.transducer.setData(t.transducer.index(0, column), value));
        QCOMPARE(t.transducer.index(0, column).data(Qt::EditRole).toDouble(), value);
        for (int end : {TMinValid, TMaxValid}) {
            const QModelIndex cell = t.transducer.index(0, end);
            if (marked) {
                QCOMPARE(cell.data(Qt::BackgroundRole).value<QBrush>(), TableViewSettings::instance()->errorBrush());
                QCOMPARE(cell.data(Qt::ToolTipRole).toString(),
                         QStringLiteral("Min valid is at or above Max valid: no signal would count as valid."));
            } else {
                QVERIFY(!cell.data(Qt::BackgroundRole).isValid());
                QVERIFY(cell.data(Qt::ToolTipRole).toString().isEmpty());
            }
        }
    }

    void scaleFactorDrivesMeasuringRange()
    {
        Tables t;
        t.selection.setDevice(t.a);
        const double before = t.transducer.index(0, TMaxMeas).data(Qt::EditRole).toDouble();
        // Max meas value varies inversely with the scale factor: halving the default 100 mV/g to
        // 50 doubles 1176.798 m/s² to 2353.596 m/s².
        QVERIFY(t.transducer.setData(t.transducer.index(0, TScale), 50.0));
        QCOMPARE(acqJson(t.a, 0)["Sensor"]["ConvCoefs"]["ScaleFactor"].toDouble(), 50.0);
        QCOMPARE(t.transducer.index(0, TMaxMeas).data(Qt::EditRole).toDouble(), 2 * before);
        QCOMPARE(text(t.transducer, 0, TMaxMeas), QStringLiteral("2353.596 m/s²"));

        // And the other way round: halving the range doubles the scale factor.
        QVERIFY(t.transducer.setData(t.transducer.index(0, TMaxMeas), before));
        // Writing back the old maximum restores the scale factor of 100.
        QCOMPARE(acq(t.a, 0)->sensor()->scaleFactor(), 100.0);
    }

    void refusedEdits_data()
    {
        // Each row names a table, a column on that table's row 0, and a value setData must refuse.
        // refusedEdits first turns channel index 3 of module a into a phase trigger, so the Phase
        // Trigger rows have a row to edit.
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("column");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("max meas value 0") << "transducer" << int(TMaxMeas) << QVariant(0.0);
        QTest::newRow("max meas value negative") << "transducer" << int(TMaxMeas) << QVariant(-5.0);
        QTest::newRow("min meas value without offset") << "transducer" << int(TMinMeas) << QVariant(-5.0);
        QTest::newRow("offset the sensor has not") << "transducer" << int(TOffset) << QVariant(1.0);
        QTest::newRow("scale factor 0") << "transducer" << int(TScale) << QVariant(0.0);
        QTest::newRow("valid maximum beyond the limit") << "transducer" << int(TMaxValid) << QVariant(100000.0);
        QTest::newRow("connection the module lacks")
            << "transducer" << int(TConType) << QVariant(QStringLiteral("zv_sensor_contype_vout_neg_sup"));
        QTest::newRow("unknown channel type") << "general" << int(GType) << QVariant(QStringLiteral("zv_chtype_unknown"));
        QTest::newRow("no events per revolution") << "phase trigger" << int(PEventsPerRev) << QVariant(0);
        QTest::newRow("threshold beyond 24 V") << "phase trigger" << int(PThreshold) << QVariant(24.5);
        QTest::newRow("negative hysteresis") << "phase trigger" << int(PHysteresis) << QVariant(-0.5);
    }

    // Refused edits change nothing in the document and leave no modification.
    void refusedEdits()
    {
        QFETCH(QString, table);
        QFETCH(int, column);
        QFETCH(QVariant, value);
        Tables t;
        t.selection.setDevice(t.a);
        acq(t.a, 3)->setType(ZvAcqChannelTypes::phaseTrigger());
        const QByteArray saved = t.doc.saveToBytes();
        // Picks the model by table name; any other name means the Phase Trigger table.
        QAbstractItemModel *model = table == QLatin1String("general")       ? static_cast<QAbstractItemModel *>(&t.general)
                                    : table == QLatin1String("transducer") ? static_cast<QAbstractItemModel *>(&t.transducer)
                                                                           : &t.phaseTrigger;
        // Byte-equal saved output and a zero history count prove the refusal changed nothing, not
        // even a setting later put back.
        QVERIFY(!model->setData(model->index(0, column), value));
        QCOMPARE(t.doc.saveToBytes(), saved);
        QCOMPARE(t.history->count(), 0);
    }

    // A type change moves the channel into the Phase Trigger table with the
    // trigger's defaults and replaces its measurements; one Undo gives back
    // the document byte for byte, Redo the changed one.
    void typeChangeMovesChannelIntoPhaseTriggerTable()
    {
        Tables t;
        // No module is selected, so General lists both modules' eight channels. Row 5 is therefore
        // b's channel index 1, shown as channel 2.
        const QByteArray saved = t.doc.saveToBytes();
        QCOMPARE(t.phaseTrigger.rowCount(), 0);
        // A single setData changes the type, the measurements and the trigger configuration, yet
        // leaves exactly one history entry.
        QVERIFY(t.general.setData(t.general.index(5, GType), QStringLiteral("zv_chtype_phase_trig")));
        QCOMPARE(t.history->count(), 1);
        QCOMPARE(measTypes(acq(t.b, 1)), QStringList{QStringLiteral("zv_meas_rot_speed")});
        QCOMPARE(t.phaseTrigger.rowCount(), 1);
        QCOMPARE(text(t.phaseTrigger, 0, PChannel), QStringLiteral("2"));
        QCOMPARE(text(t.phaseTrigger, 0, PName), QStringLiteral("Phase trigger 2"));
        QCOMPARE(text(t.phaseTrigger, 0, PEventsPerRev), QStringLiteral("1"));
        QCOMPARE(text(t.phaseTrigger, 0, PThreshold), QStringLiteral("12.00 V"));
        QCOMPARE(text(t.phaseTrigger, 0, PHysteresis), QStringLiteral("1.00 V"));
        QCOMPARE(text(t.phaseTrigger, 0, PPolarity), QStringLiteral("Projection"));
        const QByteArray changed = t.doc.saveToBytes();

        // Undo must restore both the document bytes and the original two measurements, and the
        // Phase Trigger table must lose the row again.
        QVERIFY(t.history->undo());
        QCOMPARE(t.doc.saveToBytes(), saved);
        QCOMPARE(t.phaseTrigger.rowCount(), 0);
        QCOMPARE(measTypes(acq(t.b, 1)), (QStringList{"zv_meas_vibro_accel", "zv_meas_vibro_vel"}));
        QVERIFY(t.history->redo());
        QCOMPARE(t.doc.saveToBytes(), changed);
        QCOMPARE(t.phaseTrigger.rowCount(), 1);

        // A negative threshold is accepted here, while 24.5 V is refused in refusedEdits.
        QVERIFY(t.phaseTrigger.setData(t.phaseTrigger.index(0, PThreshold), -3.5));
        QCOMPARE(acqJson(t.b, 1)["PhaseTrigCfg"]["Threshold"]["Value"].toDouble(), -3.5);
        QVERIFY(t.phaseTrigger.setData(t.phaseTrigger.index(0, PPolarity), QStringLiteral("zv_phasetrig_pol_notch")));
        QCOMPARE(acqJson(t.b, 1)["PhaseTrigCfg"]["Polarity"].toString(), QStringLiteral("zv_phasetrig_pol_notch"));

        // Changing the type to radial vibration drops the row and removes PhaseTrigCfg from the
        // channel JSON altogether.
        QVERIFY(t.general.setData(t.general.index(5, GType), QStringLiteral("zv_chtype_radial_vibr")));
        QCOMPARE(t.phaseTrigger.rowCount(), 0);
        QVERIFY(!acqJson(t.b, 1).contains(QStringLiteral("PhaseTrigCfg")));
    }

    // A configuration loaded into an existing module (the way a read from
    // the module and Undo take) moves channels in and out as well.
    void loadedConfigurationMovesChannels()
    {
        Tables t;
        // Both snapshots are taken from module a itself, so loading them switches channel indices
        // 0 and 2 between types without any setData.
        const QJsonObject original = t.a->deviceConfig()->toJson();
        acq(t.a, 0)->setType(ZvAcqChannelTypes::phaseTrigger());
        acq(t.a, 2)->setType(ZvAcqChannelTypes::phaseTrigger());
        const QJsonObject twoTriggers = t.a->deviceConfig()->toJson();
        QCOMPARE(t.phaseTrigger.rowCount(), 2);

        // loadConfig alone must make the table drop both rows and add them back.
        t.a->deviceConfig()->loadConfig(original);
        QCOMPARE(t.phaseTrigger.rowCount(), 0);
        t.a->deviceConfig()->loadConfig(twoTriggers);
        QCOMPARE(t.phaseTrigger.rowCount(), 2);
        QCOMPARE(text(t.phaseTrigger, 1, PChannel), QStringLiteral("3"));
        // Runs deferred deletions first, so the threshold is read only after any objects queued
        // for deletion by the loads are gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(text(t.phaseTrigger, 1, PThreshold), QStringLiteral("12.00 V"));
    }

    // The trigger's cells apply only while the channel has a trigger, so a
    // row asked once more after a type change shows nothing and edits nothing.
    void phaseTriggerCellsNeedTrigger()
    {
        HLConfig doc;
        HLConfigDevice *a = addModule(doc, QStringLiteral("10.0.0.1"));
        HLConfigChannel *channel = acqChannel(a, 0);
        // The same threshold parameter object is asked before and after the type change, directly
        // on the channel and without any table.
        ZvAcqPhaseTrigConfigParamThreshold threshold(ZvAcqPhaseTrigConfigParamThreshold::Value);
        acq(a, 0)->setType(ZvAcqChannelTypes::phaseTrigger());
        QVERIFY(threshold.flags(channel) & Qt::ItemIsEditable);
        acq(a, 0)->setType(ZvAcqChannelTypes::vibroAccel());
        // After the switch back to vibroacceleration, display data is invalid, the cell is not
        // editable, and setData is refused.
        QVERIFY(!threshold.data(channel, Qt::DisplayRole).isValid());
        QVERIFY(!(threshold.flags(channel) & Qt::ItemIsEditable));
        QVERIFY(!threshold.setData(channel, 5.0, Qt::EditRole));
    }

    // One module in the filter shows its channels only; all modules, all.
    void moduleFilter()
    {
        Tables t;
        acq(t.a, 1)->setType(ZvAcqChannelTypes::phaseTrigger());
        acq(t.b, 0)->setType(ZvAcqChannelTypes::phaseTrigger());
        HLConfigDevice *relays = addModule(t.doc, QStringLiteral("10.0.0.3"), relayModule());
        // With no module selected every channel shows: four each for a and b make 8. The relay
        // module adds no rows, and the triggers are a's index 1 and b's index 0.
        QCOMPARE(t.general.rowCount(), 8);
        QCOMPARE(t.transducer.rowCount(), 8);
        QCOMPARE(t.phaseTrigger.rowCount(), 2);
        // Selecting the relay module empties all three tables, since none of its rows belong to
        // these tables.
        t.selection.setDevice(relays);
        QCOMPARE(t.general.rowCount(), 0);
        QCOMPARE(t.transducer.rowCount(), 0);
        QCOMPARE(t.phaseTrigger.rowCount(), 0);
        t.selection.setDevice(t.b);
        QCOMPARE(t.general.rowCount(), 4);
        QCOMPARE(t.transducer.rowCount(), 4);
        QCOMPARE(t.phaseTrigger.rowCount(), 1);
        QVERIFY(text(t.phaseTrigger, 0, PModule).endsWith(QStringLiteral("(IP: 10.0.0.2)")));
        // A type change of a module not shown leaves the table as it is...
        acq(t.a, 3)->setType(ZvAcqChannelTypes::phaseTrigger());
        QCOMPARE(t.phaseTrigger.rowCount(), 1);
        // ...and is there when all modules are shown again.
        t.selection.setDevice(nullptr);
        QCOMPARE(t.general.rowCount(), 8);
        QCOMPARE(t.phaseTrigger.rowCount(), 3);
    }
};

QTEST_MAIN(tst_ZvAcqChannelsConfigModels)
#include "tst_zvacqchannelsconfigmodels.moc"
