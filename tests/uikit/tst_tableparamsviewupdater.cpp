/*
 * Checks that TableParamsViewUpdater, given a view and a parameter model, sets the model on the
 * view and gives each column an editor delegate and a section width chosen by that column's
 * parameter. It must also keep these in step as the model changes. The cases cover a
 * TableParamsView over the fixture model and a QTreeView over a TreeParamsBaseModel. They also
 * cover a column inserted after binding, a retranslate broadcast through TableViewSettings, and a
 * record change that must keep the user's section sizes and order while it replaces the delegates.
 */
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

#include "tablefixture.h"
#include "uikit/checkboxitemdelegate.h"
#include "uikit/comboboxvalseditordelegate.h"
#include "uikit/doublespinboxdelegate.h"
#include "uikit/spinboxdelegate.h"
#include "uikit/tablecopyaction.h"
#include "uikit/tableparamsview.h"
#include "uikit/tableparamsviewupdater.h"
#include "uikit/tableviewsettings.h"
#include "uikit/treeparamsbasemodel.h"

#include <QTreeView>

// A fixture model whose column set can grow, as some tables do when a
// setting shows more columns.
class GrowingModel : public FixtureModel
{
public:
    // Adds one column at the end, wrapped in begin/end so that every attached view, the updater
    // included, gets columnsInserted for it rather than a reset.
    void addNumberColumn()
    {
        // Both bounds are the old count, so exactly one column is announced. With
        // FixtureColumnCount columns before, the new column has index FixtureColumnCount, which
        // insertedColumnsGetTheirDelegates checks.
        beginInsertColumns(QModelIndex(), columnCount(), columnCount());
        addParameter(new FixtureNumberParam);
        endInsertColumns();
    }
};

// A tree column shown as a check box.
class TreeTickParam : public TableParameterBool<TreeParamsBaseItem *>
{
public:
    QString name() const override { return QStringLiteral("Sel"); }
    int width() const override { return 44; }
    // The value is always false and setValue refuses every change; only the column's check-box
    // kind and its width of 44 are used by the tests.
    bool value(TreeParamsBaseItem *) const override { return false; }
    bool setValue(TreeParamsBaseItem *, bool) override { return false; }
};

class TestTableParamsViewUpdater : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The name column is expected to get no delegate of its own, so the view's default delegate
    // serves it. Every other fixture column gets the delegate class that matches its parameter
    // kind, parented to the view, which then owns it.
    void delegatesAndWidths()
    {
        FixtureRecord pump;
        FixtureModel model;
        model.setRecords({&pump});
        TableParamsView view;
        TableParamsViewUpdater updater(&view, &model);
        QCOMPARE(view.model(), static_cast<QAbstractItemModel *>(&model));
        QVERIFY(!view.itemDelegateForColumn(NameColumn));
        QVERIFY(qobject_cast<SpinBoxDelegate *>(view.itemDelegateForColumn(NumberColumn)));
        QVERIFY(qobject_cast<DoubleSpinBoxDelegate *>(view.itemDelegateForColumn(LevelColumn)));
        QVERIFY(qobject_cast<CheckBoxItemDelegate *>(view.itemDelegateForColumn(OnColumn)));
        QVERIFY(qobject_cast<ComboBoxValsEditorDelegate *>(view.itemDelegateForColumn(ChoiceColumn)));
        QCOMPARE(view.itemDelegateForColumn(NumberColumn)->parent(), &view);
        QCOMPARE(view.horizontalHeader()->sectionSize(NameColumn), 140);
        QCOMPARE(view.horizontalHeader()->sectionSize(NumberColumn), 90);
    }

    // A new language announced through the shared table settings makes
    // every bound table ask its headers and cells again.
    void languageChangeAsksTextsAgain()
    {
        FixtureRecord pump;
        FixtureRecord fan;
        FixtureModel model;
        model.setRecords({&pump, &fan});
        TableParamsView view;
        TableParamsViewUpdater updater(&view, &model);
        // The spies are attached after binding, so they count only what retranslate causes.
        QSignalSpy headers(&model, &QAbstractItemModel::headerDataChanged);
        QSignalSpy cells(&model, &QAbstractItemModel::dataChanged);
        TableViewSettings::instance()->retranslate();
        QCOMPARE(headers.count(), 1);
        // headerDataChanged carries (orientation, first, last), so arguments 1 and 2 must span
        // every column from 0 to columnCount() - 1 in a single signal.
        QCOMPARE(headers.at(0).at(1).toInt(), 0);
        QCOMPARE(headers.at(0).at(2).toInt(), model.columnCount() - 1);
        QCOMPARE(cells.count(), 1);
        // A single dataChanged is expected to cover the whole two-row table, from the top-left
        // cell (0, 0) to the bottom-right cell (1, last column).
        QCOMPARE(cells.at(0).at(0).toModelIndex(), model.index(0, 0));
        QCOMPARE(cells.at(0).at(1).toModelIndex(), model.index(1, model.columnCount() - 1));
    }

    void insertedColumnsGetTheirDelegates()
    {
        GrowingModel model;
        TableParamsView view;
        TableParamsViewUpdater updater(&view, &model);
        // No rebinding happens here; the updater must pick up the new column from columnsInserted
        // alone.
        model.addNumberColumn();
        QVERIFY(qobject_cast<SpinBoxDelegate *>(view.itemDelegateForColumn(FixtureColumnCount)));
        QCOMPARE(view.horizontalHeader()->sectionSize(FixtureColumnCount), 90);
    }

    void treeViewOverTreeModel()
    {
        TreeParamsBaseModel model;
        model.addParameter(new TreeTickParam);
        model.addParameter(new TreeTickParam);
        QTreeView view;
        // A QTreeView goes through the same constructor. Its header is reached through header(),
        // and the updater's copy action is added to the view's own actions.
        TableParamsViewUpdater updater(&view, &model);
        QCOMPARE(view.model(), static_cast<QAbstractItemModel *>(&model));
        QVERIFY(qobject_cast<CheckBoxItemDelegate *>(view.itemDelegateForColumn(0)));
        QCOMPARE(view.header()->sectionSize(0), 44);
        QVERIFY(view.actions().contains(updater.copyAction()));
    }

    void resetKeepsHeaderLayout()
    {
        FixtureRecord pump, fan;
        FixtureModel model;
        model.setRecords({&pump});
        TableParamsView view;
        TableParamsViewUpdater updater(&view, &model);
        // The layout is changed by hand before the records change, so the test can see whether the
        // updater keeps it or rebuilds it.
        view.horizontalHeader()->resizeSection(LevelColumn, 123);
        view.horizontalHeader()->moveSection(ChoiceColumn, 0);
        // The old delegate pointer is only compared afterwards and never called.
        QAbstractItemDelegate *before = view.itemDelegateForColumn(NumberColumn);
        // Going from one record to two is expected to leave the width of 123 and the moved section
        // in place, while the number column gets a fresh SpinBoxDelegate.
        model.setRecords({&pump, &fan});
        QCOMPARE(view.horizontalHeader()->sectionSize(LevelColumn), 123);
        QCOMPARE(view.horizontalHeader()->visualIndex(ChoiceColumn), 0);
        QVERIFY(qobject_cast<SpinBoxDelegate *>(view.itemDelegateForColumn(NumberColumn)));
        QVERIFY(view.itemDelegateForColumn(NumberColumn) != before);
    }
};

// QTEST_MAIN is used because the cases create widgets and so need a widget application.
QTEST_MAIN(TestTableParamsViewUpdater)
#include "tst_tableparamsviewupdater.moc"
