/*
 * Exercises TreeParamsBaseModel with two parameter columns over a tree of NamedItem: a checkable
 * name column and a read-only child-count column. One case builds, inspects and takes apart a
 * two-level tree under QAbstractItemModelTester, which turns any breach of the model contract into
 * a test failure. The other case drives the check state through setData and checks the flags, the
 * signals and the header text.
 */
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include "uikit/tableparameterbool.h"
#include "uikit/treeparamsbasemodel.h"
#include "uikit/treeparamsselecteditem.h"

// A tree of named, tickable items: a module with its channels, say.
class NamedItem : public TreeParamsSelectedItem
{
public:
    // Stores only the name; the check state comes from TreeParamsSelectedItem.
    explicit NamedItem(const QString &name)
        : name(name)
    {
    }
    QString name;
};

class NameParam : public TreeParamsBaseModel::Param
{
public:
    QString name() const override { return QStringLiteral("Name"); }
    QVariant displayData(TreeParamsBaseItem *item, int role) const override
    {
        // The static_cast expects every item in a model that uses this parameter to be a
        // NamedItem. Roles other than DisplayRole give a null QVariant.
        return role == Qt::DisplayRole ? QVariant(static_cast<NamedItem *>(item)->name) : QVariant();
    }
    bool isCheckable(TreeParamsBaseItem *) const override { return true; }
    int checkState(TreeParamsBaseItem *item) const override { return static_cast<NamedItem *>(item)->checkState(); }
    bool setCheckState(TreeParamsBaseItem *item, int state) override
    {
        // The int from the model is cast back to Qt::CheckState, and the call always reports
        // success.
        static_cast<NamedItem *>(item)->setCheckState(Qt::CheckState(state));
        return true;
    }
    bool changesCell() const override { return true; }
};

class ChildCountParam : public TreeParamsBaseModel::Param
{
public:
    QString name() const override { return QStringLiteral("Channels"); }
    // Read-only on every item, so column 1 lacks ItemIsEditable and an EditRole setData on it
    // fails.
    bool isReadOnly(TreeParamsBaseItem *) const override { return true; }
    QVariant displayData(TreeParamsBaseItem *item, int role) const override
    {
        // Counts direct children only, so "Module 1" shows 2 once both of its channels are added.
        return role == Qt::DisplayRole ? QVariant(item->childCount()) : QVariant();
    }
};

class TestTreeParamsBaseModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void structureUnderTester()
    {
        TreeParamsBaseModel model;
        model.addParameter(new NameParam);
        model.addParameter(new ChildCountParam);
        // The tester is created before any item is added, so it watches every insertion and
        // removal below.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

        auto *first = new NamedItem(QStringLiteral("Module 1"));
        auto *second = new NamedItem(QStringLiteral("Module 2"));
        model.appendItem(nullptr, first);
        model.appendItem(nullptr, second);
        model.appendItem(first, new NamedItem(QStringLiteral("Ch 1")));
        // Inserting at 0 puts "Ch 0" ahead of the "Ch 1" already appended.
        model.insertItem(first, 0, new NamedItem(QStringLiteral("Ch 0")));
        model.appendItem(second, new NamedItem(QStringLiteral("Ch A")));

        QCOMPARE(model.rowCount(), 2);
        const QModelIndex firstIndex = model.index(0, 0);
        QCOMPARE(model.rowCount(firstIndex), 2);
        QCOMPARE(model.index(0, 0, firstIndex).data().toString(), QStringLiteral("Ch 0"));
        QCOMPARE(model.index(0, 1).data().toInt(), 2);
        // The parent of a column-1 child index is the column-0 index of its parent row.
        QCOMPARE(model.parent(model.index(1, 1, firstIndex)), firstIndex);
        QCOMPARE(model.itemFromIndex(model.index(1, 0, firstIndex)), first->child(1));
        // indexFromItem takes the column too; "Module 2" is top-level row 1.
        QCOMPARE(model.indexFromItem(second, 1), model.index(1, 1));

        model.removeItem(first->child(0));
        QCOMPARE(model.rowCount(firstIndex), 1);
        // Once "Module 1" and its remaining child are removed, "Module 2" moves up to row 0.
        model.removeItem(first);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("Module 2"));
        model.clear();
        QCOMPARE(model.rowCount(), 0);
    }

    void checkStateThroughModel()
    {
        TreeParamsBaseModel model;
        model.addParameter(new NameParam);
        model.addParameter(new ChildCountParam);
        auto *item = new NamedItem(QStringLiteral("Module 1"));
        model.appendItem(nullptr, item);
        // The spy watches the item's own signal, apart from the model's dataChanged.
        QSignalSpy stateSpy(item, &TreeParamsSelectedItem::checkStateChanged);
        QSignalSpy dataSpy(&model, &QAbstractItemModel::dataChanged);

        const QModelIndex cell = model.index(0, 0);
        QVERIFY(model.flags(cell) & Qt::ItemIsUserCheckable);
        QVERIFY(!(model.flags(model.index(0, 1)) & Qt::ItemIsEditable));
        // The invalid root index is expected to give no flags at all.
        QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
        QVERIFY(model.setData(cell, Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(cell.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(stateSpy.count(), 1);
        // One successful check-state set is expected to give exactly one dataChanged.
        QCOMPARE(dataSpy.count(), 1);
        // Setting the state the item already has emits no further checkStateChanged, so the count
        // stays at 1.
        item->setCheckState(Qt::Checked);
        QCOMPARE(stateSpy.count(), 1);
        QVERIFY(!model.setData(model.index(0, 1), 5, Qt::EditRole));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Channels"));
    }
};

QTEST_MAIN(TestTreeParamsBaseModel)
#include "tst_treeparamsbasemodel.moc"
