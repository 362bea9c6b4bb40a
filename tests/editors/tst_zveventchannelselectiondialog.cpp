/*
 * Tests the event selection dialog on its own. Each case builds the dialog directly from a
 * document, the current event and the local module, rather than opening it from a table. The
 * Document has two modules with two events each, so the unfiltered list has four rows: A's events
 * before B's. The cases check the starting filter and selection, when OK is enabled and what Reset
 * leaves as the choice, how changes in the filter box alter the list, acceptance by double-click,
 * and that the dialog keeps its size across instances.
 */
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include "editors/zvdevicefilterbox.h"
#include "editors/zveventchannelselectiondialog.h"
#include "editors/zveventchannelselectionmodel.h"
#include "editors/zveventchannelselectionwidget.h"
#include "editorsfixture.h"
#include "hlconfig/hlconfigchannelzvevent.h"
#include "hlconfig/hlconfigchannelzveventsctl.h"
#include "hlconfig/hlconfigdevicezv.h"
#include "uikit/hluistatesettings.h"
#include "uikit/hluistatewidgetsettings.h"
#include "uikit/tableparamsview.h"
#include "xwmeas/zveventsconfig.h"

using namespace EditorsFixture;

namespace {

// Two modules with two events each.
struct Document
{
    Document()
    {
        a = addModule(doc, QStringLiteral("10.0.0.1"));
        b = addModule(doc, QStringLiteral("10.0.0.2"));
        for (HLConfigDevice *device : {a, b}) {
            zv(device)->events()->addEvent();
            zv(device)->events()->addEvent();
        }
    }
    HLConfigChannelZvEvent *event(HLConfigDevice *device, int number) const
    {
        return device->zvObject()->eventsCtl()->channels().at(number);
    }

    HLConfig doc;
    HLConfigDevice *a = nullptr;
    HLConfigDevice *b = nullptr;
};

TableParamsView *table(const ZvEventChannelSelectionDialog &dialog)
{
    return dialog.selectionWidget()->view();
}

// Clicks column 1 (the event number) of the row; the click selects that row.
void clickRow(const ZvEventChannelSelectionDialog &dialog, int row)
{
    TableParamsView *view = table(dialog);
    const QRect cell = view->visualRect(view->model()->index(row, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
}

// As a person double-clicks: press, release, the double click, release.
void doubleClick(QWidget *widget, QPoint pos)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
}

QPushButton *button(const ZvEventChannelSelectionDialog &dialog, QDialogButtonBox::StandardButton which)
{
    // Returns nullptr when the dialog lacks that button, as with Reset until enableReset is
    // called.
    return dialog.buttonBox()->button(which);
}

} // namespace

class tst_ZvEventChannelSelectionDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Fixes where QSettings stores the dialog's size in all cases, so init can clear it.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QCoreApplication::setOrganizationName(QStringLiteral("Norvel"));
        QCoreApplication::setApplicationName(QStringLiteral("ZV Configurator"));
    }

    // Every case starts from no stored layout.
    void init() { HLUiStateSettings::instance()->remove(QString()); }

    // The filter box starts on the local module, which is marked in the box
    // and in the Module column; the current event is selected when listed.
    void startsOnLocalModule_data()
    {
        // current is a module letter and a one-based event number ("a2" is A's second event);
        // selectedRow is that event's row in A's list, or -1.
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("selectedRow");
        QTest::newRow("own event") << "a2" << 1;
        QTest::newRow("none") << "" << -1;
        // B's event is not in the list filtered to A, so nothing is selected.
        QTest::newRow("event not listed") << "b1" << -1;
    }

    void startsOnLocalModule()
    {
        QFETCH(QString, current);
        QFETCH(int, selectedRow);
        Document d;
        HLConfigChannelZvEvent *event = nullptr;
        if (!current.isEmpty())
            event = d.event(current.startsWith('a') ? d.a : d.b, current.back().digitValue() - 1);
        // The arguments are the parent, the document, the current event and the local module.
        ZvEventChannelSelectionDialog dialog(nullptr, &d.doc, event, d.a);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Event Selection"));
        ZvEventChannelSelectionWidget *widget = dialog.selectionWidget();
        QCOMPARE(widget->filterBox()->objectName(), QStringLiteral("devSel"));
        QCOMPARE(widget->filterBox()->currentText(), QStringLiteral("<Local>: ") + d.a->displayName());
        QCOMPARE(widget->model()->rowCount(), 2);
        for (int row = 0; row < 2; ++row) {
            QCOMPARE(widget->model()->index(row, 0).data().toString(),
                     QStringLiteral("<Local>: ") + d.a->zvObject()->deviceText());
            // Column 1 shows one-based event numbers.
            QCOMPARE(widget->model()->index(row, 1).data().toInt(), row + 1);
        }
        QCOMPARE(dialog.selectedChannel(), selectedRow < 0 ? nullptr : d.event(d.a, selectedRow));
        // Reset is not enabled, so OK is enabled exactly when an event is selected.
        QCOMPARE(button(dialog, QDialogButtonBox::Ok)->isEnabled(), selectedRow >= 0);
        QVERIFY(!button(dialog, QDialogButtonBox::Reset));
    }

    // OK needs a selected event unless reset is enabled; Reset clears the
    // selection, keeps the dialog open and counts as the choice until an
    // event is selected again.
    void okAndReset()
    {
        Document d;
        ZvEventChannelSelectionDialog dialog(nullptr, &d.doc, d.event(d.a, 0), d.a);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(button(dialog, QDialogButtonBox::Ok)->isEnabled());
        dialog.enableReset();
        QPushButton *reset = button(dialog, QDialogButtonBox::Reset);
        QVERIFY(reset);

        // Reset does not close the dialog; it clears the choice to "no event" and keeps OK
        // enabled.
        QTest::mouseClick(reset, Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.selectedChannel(), nullptr);
        QVERIFY(dialog.isResetChosen());
        QVERIFY(button(dialog, QDialogButtonBox::Ok)->isEnabled());

        // Selecting a row replaces the reset choice.
        clickRow(dialog, 1);
        QCOMPARE(dialog.selectedChannel(), d.event(d.a, 1));
        QVERIFY(!dialog.isResetChosen());
    }

    void okNeedsAnEventWithoutReset()
    {
        Document d;
        ZvEventChannelSelectionDialog dialog(nullptr, &d.doc, nullptr, d.a);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // With no current event and no Reset, OK starts disabled.
        QVERIFY(!button(dialog, QDialogButtonBox::Ok)->isEnabled());
        clickRow(dialog, 0);
        QVERIFY(button(dialog, QDialogButtonBox::Ok)->isEnabled());
        QTest::mouseClick(button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.selectedChannel(), d.event(d.a, 0));
    }

    // Another module chosen in the filter box lists its events; the
    // selection of a row that left the table is announced as gone.
    void filterBoxChangesTheList()
    {
        Document d;
        ZvEventChannelSelectionDialog dialog(nullptr, &d.doc, d.event(d.a, 1), d.a);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        ZvEventChannelSelectionWidget *widget = dialog.selectionWidget();
        QSignalSpy changed(widget, &ZvEventChannelSelectionWidget::selectionChanged);
        // Down steps the box from the local entry to B's entry.
        QTest::keyClick(widget->filterBox(), Qt::Key_Down);
        QCOMPARE(widget->filterBox()->currentText(), d.b->displayName());
        QCOMPARE(widget->model()->rowCount(), 2);
        QCOMPARE(widget->model()->eventChannel(0), d.event(d.b, 0));
        QCOMPARE(widget->model()->index(0, 0).data().toString(), d.b->zvObject()->deviceText());
        // A's selected event leaves the list, so exactly one selectionChanged is sent, carrying
        // nullptr, and OK becomes disabled.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).value<HLConfigChannelZvEvent *>(), nullptr);
        QVERIFY(!button(dialog, QDialogButtonBox::Ok)->isEnabled());

        // Home goes to entry 0, which lists all four events.
        QTest::keyClick(widget->filterBox(), Qt::Key_Home);
        QCOMPARE(widget->filterBox()->currentIndex(), 0);
        QCOMPARE(widget->model()->rowCount(), 4);
        // setFilterDevice must move the box just as the key does.
        dialog.setFilterDevice(d.b);
        QCOMPARE(widget->filterBox()->currentText(), d.b->displayName());
        QCOMPARE(widget->model()->rowCount(), 2);
    }

    void doubleClickAcceptsAnEvent()
    {
        Document d;
        // With no current event and no local module, the box starts on entry 0 with every event
        // listed.
        ZvEventChannelSelectionDialog dialog(nullptr, &d.doc, nullptr, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.selectionWidget()->filterBox()->currentIndex(), 0);
        TableParamsView *view = table(dialog);
        QCOMPARE(view->model()->rowCount(), 4);
        // Below the rows: nothing selected, nothing accepted.
        const QPoint below = view->visualRect(view->model()->index(3, 1)).center() + QPoint(0, 200);
        doubleClick(view->viewport(), below);
        QVERIFY(dialog.isVisible());
        // Row 2 is B's first event.
        doubleClick(view->viewport(), view->visualRect(view->model()->index(2, 1)).center());
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.selectedChannel(), d.event(d.b, 0));
    }

    void sizeIsKept()
    {
        Document d;
        {
            ZvEventChannelSelectionDialog dialog(nullptr, &d.doc, nullptr, nullptr);
            // With no stored size, the dialog opens at 900×600.
            QCOMPARE(dialog.size(), QSize(900, 600));
            dialog.resize(700, 500);
        }
        ZvEventChannelSelectionDialog dialog(nullptr, &d.doc, nullptr, nullptr);
        QCOMPARE(dialog.size(), QSize(700, 500));
    }
};

QTEST_MAIN(tst_ZvEventChannelSelectionDialog)
#include "tst_zveventchannelselectiondialog.moc"
