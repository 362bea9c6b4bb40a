/*
 * Tests the copy action that a TableParamsViewUpdater attaches to a TableParamsView. Selected
 * cells go to the clipboard as tab-separated columns and newline-separated rows, and hidden rows
 * and columns are skipped. Each case builds a FixtureModel, a view and an updater in that order,
 * then selects cells. It seeds the clipboard with "before" so that an unchanged clipboard can be
 * told apart, and then fires the action. Other cases check that an empty selection leaves the
 * clipboard alone, that the standard copy key sequence reaches the action through the view, and
 * that a language change restores the action's text.
 */
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "tablefixture.h"
#include "uikit/tablecopyaction.h"
#include "uikit/tableparamsview.h"
#include "uikit/tableparamsviewupdater.h"

class TestTableCopyAction : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The expected texts write 0.875 and 1.500 with a dot, so the default locale is pinned to C
    // for every case.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void copiedText_data()
    {
        QTest::addColumn<int>("hiddenRow");
        QTest::addColumn<int>("hiddenColumn");
        QTest::addColumn<QString>("text");

        // Here -1 means nothing is hidden. Fan is given number 9 and level 1.5 in the test, while
        // Pump keeps the fixture defaults. The third record is never selected, so only two lines
        // appear.
        QTest::newRow("two rows of three cells") << -1 << -1 << "Pump\t#7 pcs\t0.875 V\nFan\t#9 pcs\t1.500 V";
        QTest::newRow("hidden column left out") << -1 << int(NumberColumn) << "Pump\t0.875 V\nFan\t1.500 V";
        QTest::newRow("hidden first column left out") << -1 << int(NameColumn) << "#7 pcs\t0.875 V\n#9 pcs\t1.500 V";
        // Hiding row 0 drops Pump entirely even though its cells are selected, which leaves a
        // single line.
        QTest::newRow("hidden row left out") << 0 << -1 << "Fan\t#9 pcs\t1.500 V";
    }

    void copiedText()
    {
        QFETCH(int, hiddenRow);
        QFETCH(int, hiddenColumn);
        QFETCH(QString, text);

        // The expected texts show the defaults that pump keeps as Pump, #7 pcs and 0.875 V. The
        // third record, idle, only makes sure unselected rows are not copied.
        FixtureRecord pump, fan, idle;
        fan.name = QStringLiteral("Fan");
        fan.number = 9;
        fan.level = 1.5;
        FixtureModel model;
        model.setRecords({&pump, &fan, &idle});
        TableParamsView view;
        TableParamsViewUpdater updater(&view, &model);
        // Rows and columns are hidden before the selection, so the hidden cells still fall inside
        // the selected ranges and the copy itself has to leave them out.
        if (hiddenRow >= 0)
            view.setRowHidden(hiddenRow, true);
        if (hiddenColumn >= 0)
            view.setColumnHidden(hiddenColumn, true);
        // Selected last row first: the copy must order cells by row and column.
        view.selectionModel()->select(QItemSelection(model.index(1, NameColumn), model.index(1, LevelColumn)),
                                      QItemSelectionModel::Select);
        view.selectionModel()->select(QItemSelection(model.index(0, NameColumn), model.index(0, LevelColumn)),
                                      QItemSelectionModel::Select);

        // Seeding the clipboard makes a copy that writes nothing fail the comparison, instead of
        // passing on stale text.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        // trigger() goes through the action's triggered signal, whereas the next case calls copy()
        // directly.
        updater.copyAction()->trigger();
        QCOMPARE(QApplication::clipboard()->text(), text);
    }

    void nothingSelectedLeavesClipboard()
    {
        FixtureRecord pump;
        FixtureModel model;
        model.setRecords({&pump});
        TableParamsView view;
        TableParamsViewUpdater updater(&view, &model);
        QApplication::clipboard()->setText(QStringLiteral("before"));
        // With no selection, the clipboard must still read "before" afterwards.
        updater.copyAction()->copy();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    }

    void copyShortcutOnTheView()
    {
        FixtureRecord pump;
        FixtureModel model;
        model.setRecords({&pump});
        TableParamsView view;
        TableParamsViewUpdater updater(&view, &model);
        TableCopyAction *action = updater.copyAction();
        // The action must be added to the view itself, so that its standard copy shortcut works
        // while the view has focus.
        QCOMPARE(action->shortcut(), QKeySequence(QKeySequence::Copy));
        QVERIFY(view.actions().contains(action));
        QCOMPARE(action->text(), QStringLiteral("&Copy"));
        QCOMPARE(action->statusTip(), QStringLiteral("Copy selected text"));

        view.show();
        // The shortcut needs an active window with focus on the view before the key sequence is
        // sent.
        QVERIFY(QTest::qWaitForWindowActive(&view));
        view.setFocus();
        // Only the name and number of the single record are selected, which gives one
        // tab-separated line.
        view.selectionModel()->select(QItemSelection(model.index(0, NameColumn), model.index(0, NumberColumn)),
                                      QItemSelectionModel::Select);
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::keySequence(&view, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Pump\t#7 pcs"));
    }

    void retranslatesOnLanguageChange()
    {
        FixtureModel model;
        TableParamsView view;
        TableParamsViewUpdater updater(&view, &model);
        // Overwriting the text first shows that the LanguageChange event sent to the view resets
        // it, rather than the text just keeping its first value.
        updater.copyAction()->setText(QStringLiteral("stale"));
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&view, &change);
        QCOMPARE(updater.copyAction()->text(), QStringLiteral("&Copy"));
    }
};

QTEST_MAIN(TestTableCopyAction)
#include "tst_tablecopyaction.moc"
