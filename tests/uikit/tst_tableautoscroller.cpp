/*
 * Checks that TableAutoScroller follows appended rows only when the view was already at the
 * bottom, and otherwise leaves the scroll position where it was.
 */
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include "uikit/tableautoscroller.h"

class TestTableAutoScroller : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void appendedRows_data()
    {
        QTest::addColumn<bool>("startAtBottom");
        QTest::addColumn<bool>("endAtBottom");

        QTest::newRow("follows from the bottom") << true << true;
        QTest::newRow("stays where the person scrolled") << false << false;
    }

    void appendedRows()
    {
        QFETCH(bool, startAtBottom);
        QFETCH(bool, endAtBottom);

        QStandardItemModel model(50, 1);
        QTableView view;
        view.setModel(&model);
        view.resize(200, 150);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        TableAutoScroller scroller(&view);
        QScrollBar *bar = view.verticalScrollBar();
        // 50 rows in a view 150 pixels high must overflow, or there would be nothing to scroll.
        QVERIFY(bar->maximum() > 0);
        if (startAtBottom)
            view.scrollToBottom();
        else
            bar->setValue(0);
        model.insertRows(model.rowCount(), 10);
        // QTRY waits because the scroll may happen after the insertion is processed.
        QTRY_COMPARE(bar->value() >= bar->maximum(), endAtBottom);
        QCOMPARE(bar->value() == 0, !startAtBottom);
    }
};

QTEST_MAIN(TestTableAutoScroller)
#include "tst_tableautoscroller.moc"
