/*
 * Checks that TableRowChangeSelector keeps exactly one row current and selected in its view while
 * the model inserts, removes or moves rows or is reset. It also checks that the selector selects
 * nothing once the model is empty. Each data row names a change applied after row 3 ("d") of the
 * model a, b, c, d has been selected, together with the row and text expected afterwards.
 */
#include <QStringListModel>
#include <QTableView>
#include <QTest>

#include "uikit/tablerowchangeselector.h"

class TestTableRowChangeSelector : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void selectedRow_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");

        // The selection jumps to the inserted row rather than following "d" down to row 4.
        QTest::newRow("inserted row") << "insert at 1" << 1 << "new";
        // After "b" is removed the list is a, c, d, and the selection lands on the removed
        // position, now holding "c".
        QTest::newRow("removed row passes to the next") << "remove 1" << 1 << "c";
        // Removing the selected last row leaves a, b, c, so the selection falls back to the new
        // last row, row 2.
        QTest::newRow("removed last row passes to the new last") << "remove 3" << 2 << "c";
        // The selection follows the moved row. Qt's moveRow inserts before the destination, so "a"
        // ends at row 2 of b, c, a, d.
        QTest::newRow("moved down") << "move 0 to 3" << 2 << "a";
        QTest::newRow("moved up") << "move 3 to 0" << 0 << "d";
        // After a reset the selection goes to the first row of the new list.
        QTest::newRow("reset") << "reset" << 0 << "x";
    }

    void selectedRow()
    {
        QFETCH(QString, change);
        QFETCH(int, row);
        QFETCH(QString, text);

        QStringListModel model({"a", "b", "c", "d"});
        QTableView view;
        view.setModel(&model);
        TableRowChangeSelector selector(&view);
        // Every case starts from the last row, so that each change is seen from the end of the
        // list.
        selector.selectRow(3);
        if (change == "insert at 1") {
            model.insertRow(1);
            model.setData(model.index(1), QStringLiteral("new"));
        } else if (change == "remove 1") {
            model.removeRow(1);
        } else if (change == "remove 3") {
            model.removeRow(3);
        } else if (change == "move 0 to 3") {
            QVERIFY(model.moveRow(QModelIndex(), 0, QModelIndex(), 3));
        } else if (change == "move 3 to 0") {
            QVERIFY(model.moveRow(QModelIndex(), 3, QModelIndex(), 0));
        } else {
            model.setStringList({"x", "y"});
        }
        QCOMPARE(view.currentIndex().row(), row);
        QCOMPARE(view.currentIndex().data().toString(), text);
        QCOMPARE(view.selectionModel()->selectedRows().size(), 1);
        QCOMPARE(view.selectionModel()->selectedRows().at(0).row(), row);
    }

    void emptyModelSelectsNothing()
    {
        QStringListModel model({"a"});
        QTableView view;
        view.setModel(&model);
        TableRowChangeSelector selector(&view);
        // With the only row gone there is no row to pass the selection to.
        model.removeRow(0);
        QVERIFY(!view.currentIndex().isValid());
        QVERIFY(!view.selectionModel()->hasSelection());
    }
};

QTEST_MAIN(TestTableRowChangeSelector)
#include "tst_tablerowchangeselector.moc"
