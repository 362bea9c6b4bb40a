/*
 * Tests HLLineEdit's own context menu, its text change tracker, and that editing shortcuts stay
 * inside the edit. The entries helper flattens a menu into "text:on" or "text:off" strings, so a
 * whole menu state is checked in one QCOMPARE.
 */
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "uikit/hllineedit.h"
#include "uikit/hltextchangetracker.h"

class TestHLLineEdit : public QObject
{
    Q_OBJECT
private:
    // "text:enabled" per entry, separators left out.
    static QStringList entries(HLLineEdit &edit)
    {
        // The test takes ownership of the returned menu; unique_ptr deletes it when the helper
        // returns.
        std::unique_ptr<QMenu> menu(edit.createContextMenu());
        QStringList out;
        for (QAction *a : menu->actions()) {
            if (!a->isSeparator())
                out << a->text() + (a->isEnabled() ? QStringLiteral(":on") : QStringLiteral(":off"));
        }
        return out;
    }

private Q_SLOTS:
    void contextMenu_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("password");
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<QStringList>("expected");

        // The clipboard holds "clip", so Paste is on whenever the edit is writable.
        QTest::newRow("editable, nothing selected") << false << false << false
            << QStringList{"Cu&t:off", "&Copy:off", "&Paste:on", "Delete:off", "Select All:on"};
        QTest::newRow("editable, all selected") << false << false << true
            << QStringList{"Cu&t:on", "&Copy:on", "&Paste:on", "Delete:on", "Select All:off"};
        // A read-only edit offers only Copy and Select All. Select All is off because all the text
        // is already selected.
        QTest::newRow("read-only") << true << false << true
            << QStringList{"&Copy:on", "Select All:off"};
        // With password echo, Cut and Copy stay off even with a selection, so the menu gives no
        // way to copy the hidden text. Delete still works.
        QTest::newRow("password keeps its text") << false << true << true
            << QStringList{"Cu&t:off", "&Copy:off", "&Paste:on", "Delete:on", "Select All:off"};
    }

    void contextMenu()
    {
        QFETCH(bool, readOnly);
        QFETCH(bool, password);
        QFETCH(bool, selectAll);
        QFETCH(QStringList, expected);

        // Set before the menu is built, since Paste's enabled state is expected to follow the
        // clipboard.
        QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
        HLLineEdit edit;
        edit.setText(QStringLiteral("secret"));
        edit.setReadOnly(readOnly);
        if (password)
            edit.setEchoMode(QLineEdit::Password);
        if (selectAll)
            edit.selectAll();
        QCOMPARE(entries(edit), expected);
    }

    void menuActsOnTheEdit()
    {
        HLLineEdit edit;
        edit.setText(QStringLiteral("abc"));
        edit.selectAll();
        std::unique_ptr<QMenu> menu(edit.createContextMenu());
        for (QAction *a : menu->actions()) {
            // Compared exactly: Delete has no mnemonic ampersand, unlike Cut and Copy.
            if (a->text() == QStringLiteral("Delete"))
                a->trigger();
        }
        QCOMPARE(edit.text(), QString());
    }

    void changeTrackerPairsTextAndCursor()
    {
        HLLineEdit edit;
        QSignalSpy spy(edit.changeTracker(), &HLTextChangeTracker::textChanged);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QTest::keyClicks(&edit, QStringLiteral("ab"));
        // QTRY waits in case the tracker reports later. Only the first report's old state and the
        // last report's new state are checked, so the reports in between may vary.
        QTRY_VERIFY(spy.count() >= 1);
        const auto last = spy.last().at(0).value<HLTextChangeInfo>();
        QCOMPARE(last.newText, QStringLiteral("ab"));
        QCOMPARE(last.newPos, 2);
        const auto first = spy.first().at(0).value<HLTextChangeInfo>();
        QCOMPARE(first.oldText, QString());
        QCOMPARE(first.oldPos, 0);
    }

    void editingKeysStayInTheEdit()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *edit = new HLLineEdit(&window);
        layout->addWidget(edit);
        QAction add(QStringLiteral("Add Device"), &window);
        // Ctrl+A is both this window action's shortcut and the edit's Select All key, so the test
        // shows which one receives it.
        add.setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
        add.setShortcutContext(Qt::WindowShortcut);
        window.addAction(&add);
        QSignalSpy spy(&add, &QAction::triggered);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        edit->setFocus();
        edit->setText(QStringLiteral("name"));
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        // The action stays untriggered and the whole text is selected, so the edit kept the key.
        QCOMPARE(spy.count(), 0);
        QCOMPARE(edit->selectedText(), QStringLiteral("name"));
    }
};

QTEST_MAIN(TestHLLineEdit)
#include "tst_hllineedit.moc"
