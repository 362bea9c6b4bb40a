/*
 * Unit tests for the measurement table models, run without any view. Each test builds a fresh
 * HLConfig with modules from the fixture helpers and points a ZvMeasConfigGeneralModel or
 * ZvMeasConfigSetpointsModel at it with setConfig. It then reads cells through index().data() and
 * flags(), or writes through setData. Where an edit must be undoable, attachHistory supplies a
 * modification tracker. Its count and undo are checked against a saveToBytes snapshot taken just
 * before the edit, and the test detaches the tracker with attach(nullptr) at its end.
 */
#include <QAbstractItemModelTester>
#include <QLocale>
#include <QTest>

#include "editors/zvdevicefilterselection.h"
#include "editors/zvmeaschannelselectionmodel.h"
#include "editors/zvmeasconfiggeneralmodel.h"
#include "editors/zvmeasconfigparamsetpoint.h"
#include "editors/zvmeasconfigsetpointchange.h"
#include "editors/zvmeasconfigsetpointsmodel.h"
#include "measfixture.h"
#include "xwmeas/zvconfighystval.h"
#include "xwmeas/zvmeasfilterconfig.h"
#include "xwmeas/zvmeastype.h"
#include "xwmeas/zvsetpointconditiontype.h"
#include "xwmeas/zvsetpointconfig.h"

using namespace EditorsFixture;
using namespace MeasFixture;
using General = ZvMeasConfigGeneralModel;

class tst_ZvMeasConfigModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The C locale makes number texts such as "100.000" use a dot whatever the machine's locale,
    // so the string comparisons below hold.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Rows follow the module filter and the document: every module's
    // measurements, one module's, and a module added later at once.
    void rowsFollowFilterAndDocument()
    {
        HLConfig doc;
        HLConfigDevice *a = addModule(doc, QStringLiteral("10.0.0.1"));
        addModule(doc, QStringLiteral("10.0.0.2"), relayModule());
        ZvDeviceFilterSelection selection;
        General model;
        // The tester checks the model's signals and consistency on every change below and reports
        // through QtTest, so a broken row insert fails this test instead of aborting the run.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setConfig(&doc);
        model.followSelection(&selection);
        // An empty selection shows every module: the first acquisition module gives 8 rows and the
        // relay module adds none.
        QCOMPARE(model.rowCount(), 8);
        // A module added after followSelection must appear at once: 8 more rows, 16 in all.
        HLConfigDevice *b = addModule(doc, QStringLiteral("10.0.0.3"));
        QCOMPARE(model.rowCount(), 16);
        // Narrowing to b leaves only its 8 rows, and its channel 0, measurement 0 becomes row 0.
        selection.setDevice(b);
        QCOMPARE(model.rowCount(), 8);
        QCOMPARE(model.measChannel(0), measChannel(b, 0, 0));
        selection.setDevice(nullptr);
        // Back on all modules, channel 1, measurement 1 of a sits at row 3 (1 * 2 + 1 with two
        // measurements per channel), and the cells show the zero-based numbers plus one.
        QCOMPARE(model.measRow(measChannel(a, 1, 1)), 3);
        QCOMPARE(model.index(3, General::ChannelColumn).data().toString(), QStringLiteral("2"));
        QCOMPARE(model.index(3, General::MeasColumn).data().toString(), QStringLiteral("2"));
    }

    void headersAndWidths()
    {
        General general;
        const QStringList headers{"Module", "Channel", "Meas", "Type", "Custom name", "nX", "Unit", "Parameter",
                                  "dB Scale", "Minimum", "Maximum", "Clamp value", "High Pass", "Low Pass",
                                  "Change threshold", "Trip Multiply"};
        // paramWidth gives each column's default width; both lists must stay in the order of the
        // column enum.
        const QList<int> widths{300, 60, 50, 180, 200, 45, 100, 120, 100, 100, 100, 100, 130, 130, 150, 150};
        QCOMPARE(general.columnCount(), headers.size());
        for (int column = 0; column < headers.size(); ++column) {
            QCOMPARE(general.headerData(column, Qt::Horizontal).toString(), headers.at(column));
            QCOMPARE(general.paramWidth(column), widths.at(column));
        }
        ZvMeasConfigSetpointsModel setpoints;
        const QStringList setpointHeaders{"Module", "Channel", "Meas", "Measurement", "Alert", "Danger"};
        QCOMPARE(setpoints.columnCount(), setpointHeaders.size());
        for (int column = 0; column < setpointHeaders.size(); ++column)
            QCOMPARE(setpoints.headerData(column, Qt::Horizontal).toString(), setpointHeaders.at(column));
        ZvMeasChannelSelectionModel selection;
        // The selection model has three columns, and its channel column defaults to 200.
        QCOMPARE(selection.columnCount(), 3);
        QCOMPARE(selection.paramWidth(ZvMeasChannelSelectionModel::ChannelColumn), 200);
    }

    // What a row offers depends on the measurement type.
    void cellsByType_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("phaseTrigger");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("parameter");
        QTest::addColumn<bool>("filters");
        QTest::addColumn<QString>("maximum");
        // Acceleration on channel 0 has an editable parameter and dB scale, filter cells, and a
        // maximum shown with three decimals.
        QTest::newRow("acceleration") << 0 << false << 0 << "Acceleration" << true << true << "100.000";
        // The trailing space is part of the expected type text. A phase-trigger channel's
        // measurement has no parameter, no filters and a whole-number maximum.
        QTest::newRow("rotational speed") << 0 << true << 0 << "Rotational speed " << false << false << "10000";
    }
    void cellsByType()
    {
        QFETCH(int, channel);
        QFETCH(bool, phaseTrigger);
        QFETCH(int, number);
        HLConfig doc;
        HLConfigDevice *a = addModule(doc, QStringLiteral("10.0.0.1"));
        if (phaseTrigger)
            makePhaseTrigger(a, channel);
        General model;
        model.setConfig(&doc);
        const int row = model.measRow(measChannel(a, channel, number));
        QVERIFY(row >= 0);
        auto cell = [&](int column) { return model.index(row, column); };
        QTEST(cell(General::TypeColumn).data().toString(), "type");
        // The nX cell is read-only for both types.
        QVERIFY(!(cell(General::HarmonicColumn).flags() & Qt::ItemIsEditable));
        QFETCH(bool, parameter);
        QCOMPARE(bool(cell(General::ParameterColumn).flags() & Qt::ItemIsEditable), parameter);
        QCOMPARE(bool(cell(General::DbScaleColumn).flags() & Qt::ItemIsEditable), parameter);
        QFETCH(bool, filters);
        // An invalid value means the filter cells are blank, not zero.
        QCOMPARE(cell(General::HighPassColumn).data().isValid(), filters);
        QCOMPARE(cell(General::LowPassColumn).data().isValid(), filters);
        QCOMPARE(bool(cell(General::HighPassColumn).flags() & Qt::ItemIsEditable), filters);
        QTEST(cell(General::MaximumColumn).data().toString(), "maximum");
    }

    // Setting one filter frequency drags the other along, at most the
    // type's ratio (1000) apart; the frequencies stay in their ranges.
    void filterCoupling_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<double>("otherBefore");
        QTest::addColumn<double>("entered");
        QTest::addColumn<double>("highPass");
        QTest::addColumn<double>("lowPass");
        // High pass 5 against a low pass of 10000 is a ratio of 2000, so the low pass drops to 5 *
        // 1000 = 5000.
        QTest::newRow("high pass lowers low pass") << int(General::HighPassColumn) << 10000.0 << 5.0 << 5.0 << 5000.0;
        // 1000 / 5 = 200 is within the ratio, so the low pass stays.
        QTest::newRow("high pass within ratio") << int(General::HighPassColumn) << 1000.0 << 5.0 << 5.0 << 1000.0;
        // Low pass 10000 against a high pass of 2 is a ratio of 5000, so the high pass rises to
        // 10000 / 1000 = 10.
        QTest::newRow("low pass raises high pass") << int(General::LowPassColumn) << 2.0 << 10000.0 << 10.0 << 10000.0;
        // 10000 / 20 = 500 is within the ratio, so the high pass stays.
        QTest::newRow("low pass within ratio") << int(General::LowPassColumn) << 20.0 << 10000.0 << 20.0 << 10000.0;
    }
    void filterCoupling()
    {
        QFETCH(int, column);
        QFETCH(double, otherBefore);
        QFETCH(double, entered);
        HLConfig doc;
        HLConfigDevice *a = addModule(doc, QStringLiteral("10.0.0.1"));
        XwMeas::ZvMeasConfig *accel = meas(a, 0, 0);
        QCOMPARE(accel->type(), XwMeas::ZvMeasTypes::vibroAccel());
        (column == General::HighPassColumn ? accel->lowPass() : accel->highPass())->setFrequency(otherBefore);
        General model;
        model.setConfig(&doc);
        HLConfigModificationTracker *history = attachHistory(doc);
        const QByteArray saved = doc.saveToBytes();
        QVERIFY(model.setData(model.index(0, column), entered));
        QTEST(accel->highPass()->frequency(), "highPass");
        QTEST(accel->lowPass()->frequency(), "lowPass");
        // Both filters come back with one undo.
        QCOMPARE(history->count(), 1);
        QVERIFY(history->undo());
        // The undo must restore the document byte for byte, including the filter that moved as a
        // side effect.
        QCOMPARE(doc.saveToBytes(), saved);
        history->attach(nullptr);
    }

    // A band upside down or a minimum above the maximum is shown in red
    // with a reason.
    void inconsistentValuesMarked()
    {
        HLConfig doc;
        HLConfigDevice *a = addModule(doc, QStringLiteral("10.0.0.1"));
        General model;
        model.setConfig(&doc);
        const QModelIndex high = model.index(0, General::HighPassColumn);
        const QModelIndex minimum = model.index(0, General::MinimumColumn);
        // With default values no background is given at all (an invalid variant), not a neutral
        // brush.
        QVERIFY(!high.data(Qt::BackgroundRole).isValid());
        QVERIFY(!minimum.data(Qt::BackgroundRole).isValid());
        XwMeas::ZvMeasConfig *accel = meas(a, 0, 0);
        accel->lowPass()->setFrequency(accel->lowPass()->minFrequency());
        accel->highPass()->setFrequency(accel->highPass()->maxFrequency());
        // The premise is checked: the extreme ends of the two ranges must actually invert the
        // band.
        QVERIFY(accel->highPass()->frequency() >= accel->lowPass()->frequency());
        // The document is changed directly, without setData, so the model must notice changes made
        // behind its back on indexes taken earlier.
        meas(a, 0, 0)->setMinValue(meas(a, 0, 0)->maxValue() + 1.0);
        QCOMPARE(high.data(Qt::BackgroundRole).value<QBrush>(), TableViewSettings::instance()->errorBrush());
        // Only the minimum's tooltip text is fixed; the band's tooltip just has to be non-empty.
        QVERIFY(!high.data(Qt::ToolTipRole).toString().isEmpty());
        QCOMPARE(minimum.data(Qt::BackgroundRole).value<QBrush>(), TableViewSettings::instance()->errorBrush());
        QCOMPARE(minimum.data(Qt::ToolTipRole).toString(), QStringLiteral("The minimum is above the maximum."));
    }

    void setpointText_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("text");
        QTest::newRow("disabled") << "" << "Disabled";
        // The upper level has zero hysteresis, so it shows bare as "8"; the under level shows as
        // value±hysteresis/2.
        QTest::newRow("above") << "above" << "x > 8";
        QTest::newRow("below") << "below" << "x < 2±0.5/2";
        // Out of band joins the below and above texts with "or"; in band puts x between the two
        // levels.
        QTest::newRow("out of band") << "outOfBand" << "x < 2±0.5/2 or x > 8";
        QTest::newRow("in band") << "inBand" << "2±0.5/2 < x < 8";
    }
    void setpointText()
    {
        QFETCH(QString, condition);
        HLConfig doc;
        HLConfigDevice *a = addModule(doc, QStringLiteral("10.0.0.1"));
        XwMeas::ZvSetpointConfig *alert = meas(a, 0, 0)->alert();
        const QHash<QString, const XwMeas::ZvSetpointConditionType *> types{
            {"", XwMeas::ZvSetpointConditionTypes::disabled()},
            {"above", XwMeas::ZvSetpointConditionTypes::above()},
            {"below", XwMeas::ZvSetpointConditionTypes::below()},
            {"outOfBand", XwMeas::ZvSetpointConditionTypes::outOfBand()},
            {"inBand", XwMeas::ZvSetpointConditionTypes::inBand()}};
        alert->setCondType(types.value(condition));
        alert->under()->setValue(2.0);
        alert->under()->setHysteresis(0.5);
        alert->upper()->setValue(8.0);
        alert->upper()->setHysteresis(0.0);
        ZvMeasConfigSetpointsModel model;
        model.setConfig(&doc);
        QTEST(model.index(0, ZvMeasConfigSetpointsModel::AlertColumn).data().toString(), "text");
        // The edit role yields the setpoint object itself rather than its text.
        QCOMPARE(model.index(0, ZvMeasConfigSetpointsModel::AlertColumn).data(Qt::EditRole)
                     .value<XwMeas::ZvSetpointConfig *>(),
                 alert);
    }

    // The value written back carries only what changed; an empty change
    // leaves the setpoint and the history alone.
    void setpointChangeWritesOnlyChangedFields()
    {
        HLConfig doc;
        HLConfigDevice *a = addModule(doc, QStringLiteral("10.0.0.1"));
        XwMeas::ZvSetpointConfig *danger = meas(a, 0, 1)->danger();
        // This value must survive a change that does not touch the upper level.
        danger->upper()->setValue(1.23456);
        ZvMeasConfigSetpointsModel model;
        model.setConfig(&doc);
        HLConfigModificationTracker *history = attachHistory(doc);
        // Row 1 is channel 0, measurement 1, the same measurement whose danger setpoint was taken
        // above.
        const QModelIndex cell = model.index(1, ZvMeasConfigSetpointsModel::DangerColumn);
        // A default change sets no field: setData still reports success but records nothing in the
        // history.
        QVERIFY(model.setData(cell, QVariant::fromValue(ZvMeasConfigSetpointChange())));
        QCOMPARE(history->count(), 0);
        ZvMeasConfigSetpointChange change;
        change.condition = XwMeas::ZvSetpointConditionTypes::above();
        // Only the condition and the under hysteresis are set, so the upper value stays 1.23456
        // exactly.
        change.underHysteresis = 0.25;
        QVERIFY(model.setData(cell, QVariant::fromValue(change)));
        QCOMPARE(danger->condType(), XwMeas::ZvSetpointConditionTypes::above());
        QCOMPARE(danger->upper()->value(), 1.23456);
        QCOMPARE(danger->under()->hysteresis(), 0.25);
        QCOMPARE(history->count(), 1);
        // A plain number is refused: the setpoint cells accept only a ZvMeasConfigSetpointChange.
        QVERIFY(!model.setData(cell, 5.0));
        history->attach(nullptr);
    }
};

QTEST_MAIN(tst_ZvMeasConfigModels)
#include "tst_zvmeasconfigmodels.moc"
