/*
 * Tests TableParamsModel through FixtureModel, whose columns are parameters of FixtureRecord
 * objects held by pointer. applyState puts a default record into one named state. The data-driven
 * cases then read one role, background, set of flags or edit result from a one-row model. Extra
 * roles from 257 upward carry editor settings such as step, range, decimals and affixes, as well
 * as the combo items. Other cases run structure changes under QAbstractItemModelTester and check
 * the shared TableViewSettings brushes, a checkable parameter, which cells dataChanged covers
 * after an edit, and the header data.
 */
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <limits>

#include "tablefixture.h"
#include "uikit/tableviewsettings.h"

// Lets Qt::ItemFlags be used as a QTest data column.
Q_DECLARE_METATYPE(Qt::ItemFlags)

// Puts a record into one of the states the cases name.
static void applyState(FixtureRecord &record, const QString &state)
{
    // Each state changes one field, or two for "read-only keeps background". An unknown name fails
    // the case through the last comparison, instead of quietly testing the defaults.
    if (state == "disabled")
        record.enabled = false;
    else if (state == "read-only")
        record.readOnly = true;
    else if (state == "read-only keeps background")
        record.readOnly = record.keepsBackground = true;
    else if (state == "shaded")
        record.shaded = true;
    else if (state == "no name")
        record.name.clear();
    else if (state == "number 13")
        record.number = 13;
    else if (state == "no level")
        record.level = std::numeric_limits<double>::quiet_NaN();
    else if (state == "decimals 0")
        record.levelDecimals = 0;
    else if (state == "decimals 2")
        record.levelDecimals = 2;
    else if (state == "one choice")
        record.choices = {{QStringLiteral("Only"), 2}};
    else if (state == "off")
        record.on = false;
    else
        QCOMPARE(state, QStringLiteral("normal"));
}

class TestTableParamsModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void consistentUnderTester()
    {
        FixtureRecord a, b, c;
        FixtureModel model;
        // The tester checks every signal the model sends during the changes below, and it fails
        // the case on any inconsistency.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRecords({&a, &b});
        model.appendRecord(&c);
        // The same record pointer may appear twice. Afterwards the rows are c, a, b, c, which
        // makes 4.
        model.insertRecord(0, &c);
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.columnCount(), int(FixtureColumnCount));
        model.removeRecord(0);
        // There is no row 7, so removing it must change nothing. After removing row 0, that leaves
        // a, b, c with c at row 2.
        model.removeRecord(7);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.record(2), &c);
        // Row 1 is now b, which the next call names by pointer.
        QVERIFY(model.setData(model.index(1, NameColumn), QStringLiteral("Fan")));
        model.recordChanged(&b);
        model.setRecords({});
        QCOMPARE(model.rowCount(), 0);
    }

    void roles_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("expected");

        // Each row gives a record state, a column, a role and the expected value. An invalid
        // QVariant means the cell has no data for that role.
        QTest::newRow("name display") << "normal" << int(NameColumn) << int(Qt::DisplayRole) << QVariant("Pump");
        QTest::newRow("name tool tip when valid") << "normal" << int(NameColumn) << int(Qt::ToolTipRole) << QVariant();
        QTest::newRow("name tool tip when empty")
            << "no name" << int(NameColumn) << int(Qt::ToolTipRole) << QVariant("A name is needed");
        QTest::newRow("int display with its affixes") << "normal" << int(NumberColumn) << int(Qt::DisplayRole) << QVariant("#7 pcs");
        QTest::newRow("int edit") << "normal" << int(NumberColumn) << int(Qt::EditRole) << QVariant(7);
        // On the number column, roles 257 to 262 are the step, maximum, minimum, special text,
        // prefix and suffix.
        QTest::newRow("int step") << "normal" << int(NumberColumn) << 257 << QVariant(5);
        QTest::newRow("int maximum") << "normal" << int(NumberColumn) << 258 << QVariant(100);
        QTest::newRow("int minimum") << "normal" << int(NumberColumn) << 259 << QVariant(0);
        QTest::newRow("int special text") << "normal" << int(NumberColumn) << 260 << QVariant("Off");
        QTest::newRow("int prefix") << "normal" << int(NumberColumn) << 261 << QVariant("#");
        QTest::newRow("int suffix") << "normal" << int(NumberColumn) << 262 << QVariant(" pcs");
        QTest::newRow("double display rounds to decimals")
            << "normal" << int(LevelColumn) << int(Qt::DisplayRole) << QVariant("0.875 V");
        QTest::newRow("double display without decimals")
            << "decimals 0" << int(LevelColumn) << int(Qt::DisplayRole) << QVariant("1 V");
        QTest::newRow("double without value") << "no level" << int(LevelColumn) << int(Qt::DisplayRole) << QVariant("n/a");
        QTest::newRow("double edit keeps full value")
            << "normal" << int(LevelColumn) << int(Qt::EditRole) << QVariant(0.874841);
        // On the level column the numbered roles mean something else: 257 is the decimals, 258 the
        // step, 259 the maximum, 260 the minimum and 262 the suffix.
        QTest::newRow("double decimals") << "normal" << int(LevelColumn) << 257 << QVariant(3);
        // The step is one unit in the last shown decimal, so 3 decimals give 0.001, 2 give 0.01
        // and 0 give 1.
        QTest::newRow("double step for 3 decimals") << "normal" << int(LevelColumn) << 258 << QVariant(0.001);
        QTest::newRow("double step for 2 decimals") << "decimals 2" << int(LevelColumn) << 258 << QVariant(0.01);
        QTest::newRow("double step for 0 decimals") << "decimals 0" << int(LevelColumn) << 258 << QVariant(1.0);
        QTest::newRow("double maximum") << "normal" << int(LevelColumn) << 259 << QVariant(10.0);
        QTest::newRow("double minimum") << "normal" << int(LevelColumn) << 260 << QVariant(0.0);
        QTest::newRow("double suffix") << "normal" << int(LevelColumn) << 262 << QVariant(" V");
        QTest::newRow("bool display yes") << "normal" << int(OnColumn) << int(Qt::DisplayRole) << QVariant("Yes");
        QTest::newRow("bool display no") << "off" << int(OnColumn) << int(Qt::DisplayRole) << QVariant("No");
        // The bool edit value is the unsigned 1, while its check state is 2 (Qt::Checked) or 0.
        QTest::newRow("bool edit") << "normal" << int(OnColumn) << int(Qt::EditRole) << QVariant(1u);
        QTest::newRow("bool check on") << "normal" << int(OnColumn) << int(Qt::CheckStateRole) << QVariant(2);
        QTest::newRow("bool check off") << "off" << int(OnColumn) << int(Qt::CheckStateRole) << QVariant(0);
        QTest::newRow("combo display") << "normal" << int(ChoiceColumn) << int(Qt::DisplayRole) << QVariant("Two");
        // The current value, so that an editor closed without a change commits the same value.
        QTest::newRow("combo edit") << "normal" << int(ChoiceColumn) << int(Qt::EditRole) << QVariant(2);
        QTest::newRow("combo with one choice still shown")
            << "one choice" << int(ChoiceColumn) << int(Qt::DisplayRole) << QVariant("Only");
        // A disabled record gives no data for display, tooltip, check state or edit value.
        QTest::newRow("disabled shows nothing")
            << "disabled" << int(NameColumn) << int(Qt::DisplayRole) << QVariant();
        QTest::newRow("disabled has no tool tip")
            << "disabled" << int(NameColumn) << int(Qt::ToolTipRole) << QVariant();
        QTest::newRow("disabled has no check state")
            << "disabled" << int(OnColumn) << int(Qt::CheckStateRole) << QVariant();
        QTest::newRow("disabled has no edit value")
            << "disabled" << int(LevelColumn) << int(Qt::EditRole) << QVariant();
    }

    void roles()
    {
        QFETCH(QString, state);
        QFETCH(int, column);
        QFETCH(int, role);
        QFETCH(QVariant, expected);

        FixtureRecord record;
        applyState(record, state);
        FixtureModel model;
        model.setRecords({&record});
        const QVariant actual = model.index(0, column).data(role);
        // Doubles are compared with a tolerance, since a computed step such as 0.001 need not
        // match bit for bit.
        if (expected.userType() == QMetaType::Double)
            QVERIFY2(qAbs(actual.toDouble() - expected.toDouble()) < 1e-12, qPrintable(actual.toString()));
        else
            QCOMPARE(actual, expected);
    }

    void comboItems()
    {
        FixtureRecord record;
        FixtureModel model;
        model.setRecords({&record});
        // Role 257 on the choice column carries the whole item list, which is compared with the
        // record's choices.
        const auto items = model.index(0, ChoiceColumn).data(257).value<QList<ComboBoxValsEditorDelegate::Item>>();
        QCOMPARE(items, record.choices);
    }

    void backgrounds_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("background");

        // "none" expects no BackgroundRole data. The other names pick a TableViewSettings brush.
        QTest::newRow("normal") << "normal" << int(NameColumn) << "none";
        QTest::newRow("disabled") << "disabled" << int(NumberColumn) << "disabled";
        // A disabled record with no name gets the disabled brush, not the error brush.
        QTest::newRow("disabled even when invalid") << "disabled" << int(NameColumn) << "disabled";
        QTest::newRow("read-only") << "read-only" << int(LevelColumn) << "disabled window";
        // keepsBackground takes away the read-only shading.
        QTest::newRow("read-only keeps background") << "read-only keeps background" << int(LevelColumn) << "none";
        QTest::newRow("shaded") << "shaded" << int(OnColumn) << "inactive window";
        QTest::newRow("invalid name") << "no name" << int(NameColumn) << "error";
        QTest::newRow("invalid number") << "number 13" << int(NumberColumn) << "error";
        // Number 13 marks only its own cell as an error, and the level cell of the same record
        // keeps no background.
        QTest::newRow("invalid number leaves other cells") << "number 13" << int(LevelColumn) << "none";
    }

    void backgrounds()
    {
        QFETCH(QString, state);
        QFETCH(int, column);
        QFETCH(QString, background);

        FixtureRecord record;
        applyState(record, state);
        FixtureModel model;
        model.setRecords({&record});
        const QVariant actual = model.index(0, column).data(Qt::BackgroundRole);
        // The expected brushes come from the shared instance.
        const TableViewSettings *colours = TableViewSettings::instance();
        if (background == "none") {
            QVERIFY(!actual.isValid());
            return;
        }
        const QBrush expected = background == "disabled" ? colours->disabledBrush()
            : background == "error"                      ? colours->errorBrush()
            : background == "disabled window"            ? colours->disabledWindowBrush()
                                                         : colours->inactiveWindowBrush();
        QCOMPARE(actual.value<QBrush>(), expected);
    }

    void sharedColours()
    {
        const TableViewSettings *colours = TableViewSettings::instance();
        // instance() must give the same pointer on each call.
        QCOMPARE(colours, TableViewSettings::instance());
        QCOMPARE(colours->disabledBrush().color(), QColor(Qt::lightGray));
        QCOMPARE(colours->goodBrush().color(), QColor(Qt::darkGreen));
        QCOMPARE(colours->errorBrush().color(), QColor(Qt::red));
        QCOMPARE(colours->inProgressBrush().color(), QColor(Qt::blue));
        QSignalSpy spy(colours, &TableViewSettings::languageChanged);
        // retranslate() emits languageChanged once.
        TableViewSettings::instance()->retranslate();
        QCOMPARE(spy.count(), 1);
    }

    void edits_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QVariant>("display");

        // A write is counted only when setData returns true. display is what the cell shows
        // afterwards.
        QTest::newRow("name") << "normal" << int(NameColumn) << int(Qt::EditRole) << QVariant("Fan") << true << QVariant("Fan");
        // A name is written only through EditRole, so DisplayRole is refused.
        QTest::newRow("name by display role")
            << "normal" << int(NameColumn) << int(Qt::DisplayRole) << QVariant("Fan") << false << QVariant("Pump");
        QTest::newRow("int") << "normal" << int(NumberColumn) << int(Qt::EditRole) << QVariant(42) << true << QVariant("#42 pcs");
        QTest::newRow("int by check role")
            << "normal" << int(NumberColumn) << int(Qt::CheckStateRole) << QVariant(2) << false << QVariant("#7 pcs");
        QTest::newRow("double") << "normal" << int(LevelColumn) << int(Qt::EditRole) << QVariant(2.5) << true << QVariant("2.500 V");
        // The bool column is written through CheckStateRole with 0 or 2, and it refuses EditRole.
        QTest::newRow("bool off by check state")
            << "normal" << int(OnColumn) << int(Qt::CheckStateRole) << QVariant(0) << true << QVariant("No");
        QTest::newRow("bool on by check state")
            << "off" << int(OnColumn) << int(Qt::CheckStateRole) << QVariant(2) << true << QVariant("Yes");
        QTest::newRow("bool by edit role refused")
            << "normal" << int(OnColumn) << int(Qt::EditRole) << QVariant(0) << false << QVariant("Yes");
        QTest::newRow("combo by value") << "normal" << int(ChoiceColumn) << int(Qt::EditRole) << QVariant(3) << true << QVariant("Three");
        // A whole combo entry is accepted as well as its bare value.
        QTest::newRow("combo by entry")
            << "normal" << int(ChoiceColumn) << int(Qt::EditRole)
            << QVariant::fromValue(ComboBoxValsEditorDelegate::Item{QStringLiteral("One"), 1}) << true << QVariant("One");
        // 9 is not among the items, so the choice stays 2, shown as "Two".
        QTest::newRow("combo refuses a value outside its items")
            << "normal" << int(ChoiceColumn) << int(Qt::EditRole) << QVariant(9) << false << QVariant("Two");
        // A disabled record refuses the edit and still shows nothing.
        QTest::newRow("disabled rejects") << "disabled" << int(NameColumn) << int(Qt::EditRole) << QVariant("Fan") << false << QVariant();
        QTest::newRow("read-only rejects")
            << "read-only" << int(NumberColumn) << int(Qt::EditRole) << QVariant(42) << false << QVariant("#7 pcs");
        QTest::newRow("read-only ignores check state")
            << "read-only" << int(OnColumn) << int(Qt::CheckStateRole) << QVariant(0) << false << QVariant("Yes");
    }

    void edits()
    {
        QFETCH(QString, state);
        QFETCH(int, column);
        QFETCH(int, role);
        QFETCH(QVariant, value);
        QFETCH(bool, accepted);
        QFETCH(QVariant, display);

        FixtureRecord record;
        applyState(record, state);
        FixtureModel model;
        model.setRecords({&record});
        QCOMPARE(model.setData(model.index(0, column), value, role), accepted);
        // Each accepted edit is exactly one write to the record, and each refused one is none.
        QCOMPARE(record.writes, accepted ? 1 : 0);
        QCOMPARE(model.index(0, column).data(Qt::DisplayRole), display);
    }

    void flags_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::ItemFlags>("flags");

        const Qt::ItemFlags shown = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        QTest::newRow("editable") << "normal" << int(NameColumn) << (shown | Qt::ItemIsEditable);
        QTest::newRow("read-only") << "read-only" << int(NumberColumn) << shown;
        // A disabled record stays selectable and enabled but is not editable, the same flags as a
        // read-only one.
        QTest::newRow("disabled") << "disabled" << int(OnColumn) << shown;
        QTest::newRow("combo with choices") << "normal" << int(ChoiceColumn) << (shown | Qt::ItemIsEditable);
        // Shown ("Only"), but there is nothing to choose.
        QTest::newRow("combo with one choice") << "one choice" << int(ChoiceColumn) << shown;
    }

    void flags()
    {
        QFETCH(QString, state);
        QFETCH(int, column);
        QFETCH(Qt::ItemFlags, flags);

        FixtureRecord record;
        applyState(record, state);
        FixtureModel model;
        model.setRecords({&record});
        QCOMPARE(model.flags(model.index(0, column)), flags);
    }

    void invalidIndexHasNoFlagsAndNoData()
    {
        FixtureRecord record;
        FixtureModel model;
        model.setRecords({&record});
        // An invalid index gets no flags, no data and no write.
        QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
        QVERIFY(!model.data(QModelIndex(), Qt::DisplayRole).isValid());
        QVERIFY(!model.setData(QModelIndex(), QStringLiteral("Fan"), Qt::EditRole));
        QCOMPARE(record.writes, 0);
    }

    void checkableColumnAddsUserCheckable()
    {
        // A name parameter that also reports and sets a check state through the record's on field.
        class CheckedName : public FixtureNameParam
        {
        public:
            bool isCheckable(FixtureRecordPtr) const override { return true; }
            int checkState(FixtureRecordPtr record) const override { return record->on ? Qt::Checked : Qt::Unchecked; }
            bool setCheckState(FixtureRecordPtr record, int state) override
            {
                record->on = state == Qt::Checked;
                return true;
            }
        };
        class Model : public TableParamsModel<FixtureRecord>
        {
        public:
            // The single parameter becomes column 0.
            Model() { addParameter(new CheckedName); }
        };
        FixtureRecord record;
        Model model;
        model.setRecords({&record});
        const QModelIndex cell = model.index(0, 0);
        QVERIFY(model.flags(cell) & Qt::ItemIsUserCheckable);
        QCOMPARE(cell.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        // The check state writes on and leaves the name as it was.
        QVERIFY(model.setData(cell, Qt::Unchecked, Qt::CheckStateRole));
        QVERIFY(!record.on);
        QCOMPARE(record.name, QStringLiteral("Pump"));
        record.enabled = false;
        // The record is disabled directly, with no model call. The flags still change, so they are
        // worked out from the record on each call, and both the checkable and editable flags go.
        QCOMPARE(model.flags(cell), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }

    void changeAnnouncements_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("firstColumn");
        QTest::addColumn<int>("lastColumn");

        // Editing the name announces the whole row, editing the number announces only its cell,
        // and editing the level announces nothing.
        QTest::newRow("changes the row") << int(NameColumn) << QVariant("Fan") << 0 << int(FixtureColumnCount) - 1;
        QTest::newRow("changes the cell") << int(NumberColumn) << QVariant(42) << int(NumberColumn) << int(NumberColumn);
        QTest::newRow("announces nothing") << int(LevelColumn) << QVariant(1.5) << -1 << -1;
    }

    void changeAnnouncements()
    {
        QFETCH(int, column);
        QFETCH(QVariant, value);
        QFETCH(int, firstColumn);
        QFETCH(int, lastColumn);

        FixtureRecord a, b;
        FixtureModel model;
        model.setRecords({&a, &b});
        QSignalSpy spy(&model, &QAbstractItemModel::dataChanged);
        // Row 1 is edited so that the announced indexes are checked on a row other than 0.
        QVERIFY(model.setData(model.index(1, column), value, Qt::EditRole));
        if (firstColumn < 0) {
            QCOMPARE(spy.count(), 0);
            return;
        }
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toModelIndex(), model.index(1, firstColumn));
        QCOMPARE(spy.at(0).at(1).toModelIndex(), model.index(1, lastColumn));
    }

    void headers()
    {
        FixtureModel model;
        QCOMPARE(model.headerData(NameColumn, Qt::Horizontal).toString(), QStringLiteral("Name"));
        QCOMPARE(model.headerData(NameColumn, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 QStringLiteral("What the row is called"));
        QCOMPARE(model.headerData(ChoiceColumn, Qt::Horizontal).toString(), QStringLiteral("Choice"));
        // Out-of-range sections, the vertical header and BackgroundRole give no header data.
        QVERIFY(!model.headerData(FixtureColumnCount, Qt::Horizontal).isValid());
        QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
        QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::BackgroundRole).isValid());
        QCOMPARE(model.paramCount(), int(FixtureColumnCount));
        QCOMPARE(model.paramWidth(NameColumn), 140);
        QCOMPARE(model.paramWidth(LevelColumn), 0);
        // model() gives back the model itself as a QAbstractItemModel.
        QCOMPARE(model.model(), static_cast<QAbstractItemModel *>(&model));
    }
};

QTEST_MAIN(TestTableParamsModel)
#include "tst_tableparamsmodel.moc"
