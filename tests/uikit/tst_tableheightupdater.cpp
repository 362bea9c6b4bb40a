/*
 * Tests TableHeightUpdater, which keeps a QTableView's height equal to neededHeight() as model
 * rows are added or removed. It emits heightChanged with the new height. With rows fixed at 20
 * pixels, each row added or removed must change the height by exactly 20, and an unchanged model
 * must emit nothing.
 */
#include <QHeaderView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include "uikit/tableheightupdater.h"

class TestTableHeightUpdater : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void followsRows_data()
    {
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("removed");

        QTest::newRow("rows added") << 3 << 0;
        QTest::newRow("rows removed") << 0 << 2;
        QTest::newRow("unchanged") << 0 << 0;
    }

    void followsRows()
    {
        QFETCH(int, added);
        QFETCH(int, removed);

        QStandardItemModel model(2, 2);
        QTableView view;
        view.setModel(&model);
        view.verticalHeader()->setDefaultSectionSize(20);
        // The view already has the needed height right after construction, as the comparison just
        // below checks.
        TableHeightUpdater updater(&view);
        const int before = view.height();
        QCOMPARE(before, updater.neededHeight());
        QSignalSpy spy(&updater, &TableHeightUpdater::heightChanged);
        if (added)
            model.insertRows(0, added);
        if (removed)
            model.removeRows(0, removed);
        QCOMPARE(view.height(), before + 20 * (added - removed));
        // One signal per change is expected, even when insertRows adds three rows in one call.
        QCOMPARE(spy.count(), added || removed ? 1 : 0);
        if (!spy.isEmpty())
            QCOMPARE(spy.at(0).at(0).toInt(), view.height());
    }

    void viewGoneIsHarmless()
    {
        QStandardItemModel model(2, 2);
        auto *view = new QTableView;
        view->setModel(&model);
        // Deleting the view must destroy the updater too, and a later model change must not reach
        // it.
        auto *updater = new TableHeightUpdater(view);
        QSignalSpy destroyed(updater, &QObject::destroyed);
        delete view;
        QCOMPARE(destroyed.count(), 1);
        // The model outlives the view. This insert only has to run without touching the destroyed
        // updater.
        model.insertRows(0, 2);
    }
};

QTEST_MAIN(TestTableHeightUpdater)
#include "tst_tableheightupdater.moc"
