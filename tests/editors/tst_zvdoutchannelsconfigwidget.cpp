/*
 * Drives the relay tab with real mouse and keyboard events and checks what reaches the saved
 * document. Each case builds a fresh Document of three modules and wraps the widget in a Tab that
 * is sized and shown as the main window shows it. Where an edit is made, a modification tracker is
 * attached, and saved bytes are compared before the edit, after it, after Undo and after Redo.
 * Relay results are read from the module's serialised JSON through relayJson, not from the
 * widget's model. Event references are chosen in the selection dialog that a double-click opens,
 * and init clears the stored layout before every case.
 */
#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QLineEdit>
#include <QTest>
#include <QTranslator>

#include "editors/zvdevicefilterbox.h"
#include "editors/zvdevicefilterselection.h"
#include "editors/zvdoutchannelsconfigmodel.h"
#include "editors/zvdoutchannelsconfigwidget.h"
#include "editors/zveventchannelselectiondialog.h"
#include "editors/zveventchannelselectionwidget.h"
#include "editorsfixture.h"
#include "hlconfig/hlconfigchannelzvevent.h"
#include "hlconfig/hlconfigchannelzveventsctl.h"
#include "hlconfig/hlconfigchannelzvrefevent.h"
#include "hlconfig/hlconfigchannelzvrefsctl.h"
#include "hlconfig/hlconfigdevicezv.h"
#include "uikit/hluistatesettings.h"
#include "uikit/hluistatewidgetsettings.h"
#include "uikit/tablecopyaction.h"
#include "uikit/tableparamsview.h"
#include "xwmeas/zvconfigrefevent.h"
#include "xwmeas/zvdoutchannelconfig.h"
#include "xwmeas/zvdoutconfig.h"
#include "xwmeas/zveventsconfig.h"

using namespace EditorsFixture;
using Model = ZvDoutChannelsConfigModel;

namespace {

// Modules A and B (two low-power relays and two events each) and R (one
// low-power and four high-power relays, no events).
struct Document
{
    // Modules are added in the order A, B, R, so the unfiltered low-power table lists A's relays
    // in rows 0 and 1 and B's in rows 2 and 3.
    Document()
    {
        a = addModule(doc, QStringLiteral("10.0.0.1"));
        b = addModule(doc, QStringLiteral("10.0.0.2"));
        r = addModule(doc, QStringLiteral("10.0.0.3"), relayModule());
        // Two events for each of A and B and none for R, so the dialog's unfiltered list has four
        // rows: A's events in rows 0–1 and B's in rows 2–3.
        for (HLConfigDevice *device : {a, b}) {
            zv(device)->events()->addEvent();
            zv(device)->events()->addEvent();
        }
    }
    // Maps the one-letter names used in the test data to modules; any other name gives nullptr,
    // which eventSelection reads as no main filter or as an unbound reference.
    HLConfigDevice *device(const QString &name) const
    {
        return name == QLatin1String("a") ? a : name == QLatin1String("b") ? b : name == QLatin1String("r") ? r : nullptr;
    }
    // The number is zero-based: event(a, 1) is A's second event, which the table shows as "Event
    // 2".
    HLConfigChannelZvEvent *event(HLConfigDevice *device, int number) const
    {
        return device->zvObject()->eventsCtl()->channels().at(number);
    }

    HLConfig doc;
    HLConfigDevice *a = nullptr;
    HLConfigDevice *b = nullptr;
    HLConfigDevice *r = nullptr;
};

// Serialises the whole module and picks a relay by kind ("lp" or "hp" under "Dout") and by
// zero-based index, so checks see what would be saved rather than what the model displays. An
// index past the end of the array yields an empty object, and every member of that object reads as
// undefined.
QJsonObject relayJson(const HLConfigDevice *device, const QString &kind, int number)
{
    QJsonObject json;
    zv(device)->saveConfig(json);
    return json.value(QStringLiteral("Dout")).toObject().value(kind).toArray().at(number).toObject();
}

// Finds the reference object registered for the control or reset event of a low-power relay, so a
// case can bind it before the tab is built; the cast gives nullptr if the reference has another
// type.
HLConfigChannelZvRefEvent *eventRef(const HLConfigDevice *device, int relay, bool control)
{
    const XwMeas::ZvDoutChannelConfig *config = zv(device)->dout()->lowPower().at(relay);
    return qobject_cast<HLConfigChannelZvRefEvent *>(
        device->zvObject()->refsCtl()->refFor(control ? config->controlEvent() : config->resetEvent()));
}

// Viewport coordinates of the cell's centre, so mouse events must be sent to view->viewport(); the
// coordinates are valid only while the cell is scrolled into view.
QPoint cellCenter(const TableParamsView *view, int row, int column)
{
    return view->visualRect(view->model()->index(row, column)).center();
}

// As a person double-clicks: press, release, the double click, release.
void doubleClick(QWidget *widget, QPoint pos)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
}

void clickButton(ZvEventChannelSelectionDialog *dialog, QDialogButtonBox::StandardButton which)
{
    // If the button is missing, QVERIFY marks the test failed and returns from this helper only,
    // not from the calling test.
    QPushButton *button = dialog->buttonBox()->button(which);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

void drag(QWidget *widget, QPoint from, QPoint to)
{
    QTest::mousePress(widget, Qt::LeftButton, {}, from);
    // Passing through the midpoint sends two move events between the press and the release,
    // instead of one jump.
    QTest::mouseMove(widget, (from + to) / 2);
    QTest::mouseMove(widget, to);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, to);
}

// Drags the right edge of a column `by` pixels.
void dragColumnEdge(QHeaderView *header, int column, int by)
{
    // The press lands on the last pixel of the section, on its boundary with the next section. For
    // example, a section at 100 that is 200 wide is grabbed at x=299 and, with by=60, released at
    // 359.
    const int edge = header->sectionViewportPosition(column) + header->sectionSize(column) - 1;
    const int y = header->height() / 2;
    drag(header->viewport(), QPoint(edge, y), QPoint(edge + by, y));
}

QWidget *focused()
{
    return QApplication::focusWidget();
}

// The tab as the main window shows it.
struct Tab
{
    // The widget receives the document and the shared selection before it is shown; the fixed size
    // keeps the default column widths and splitter sizes the same on every run, which the pixel
    // checks rely on.
    Tab(HLConfig *doc, ZvDeviceFilterSelection *selection)
    {
        widget.setConfig(doc, selection);
        widget.resize(1700, 700);
        widget.show();
    }
    TableParamsView *lp() const { return widget.lowPowerView(); }
    TableParamsView *hp() const { return widget.highPowerView(); }
    // The view needs focus so that F2 reaches it; F2 opens the delegate's editor on the current
    // cell, and the editor then holds focus and is reached through focused().
    void edit(TableParamsView *view, int row, int column)
    {
        view->setFocus();
        view->setCurrentIndex(view->model()->index(row, column));
        QTest::keyClick(view, Qt::Key_F2);
    }

    // It is destroyed together with the Tab, which is the moment layoutSurvivesRebuild expects the
    // layout to have been stored.
    ZvDoutChannelsConfigWidget widget;
};

} // namespace

class tst_ZvDoutChannelsConfigWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Fixes the format and the application identity for QSettings in all cases, so the stored
        // layout has one place that init can clear.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QCoreApplication::setOrganizationName(QStringLiteral("Norvel"));
        QCoreApplication::setApplicationName(QStringLiteral("ZV Configurator"));
    }

    // Every case starts from no stored layout.
    void init() { HLUiStateSettings::instance()->remove(QString()); }

    void layout()
    {
        Document d;
        ZvDeviceFilterSelection selection;
        Tab tab(&d.doc, &selection);
        // Both views must have these exact object names, and the splitter must have two group
        // boxes with the low-power group first.
        QCOMPARE(tab.lp()->objectName(), QStringLiteral("channelsViewLP"));
        QCOMPARE(tab.hp()->objectName(), QStringLiteral("channelsViewHP"));
        QCOMPARE(tab.widget.splitter()->orientation(), Qt::Vertical);
        QCOMPARE(tab.widget.splitter()->count(), 2);
        QCOMPARE(qobject_cast<QGroupBox *>(tab.widget.splitter()->widget(0))->title(), QStringLiteral("Low Power Relay"));
        QCOMPARE(qobject_cast<QGroupBox *>(tab.widget.splitter()->widget(1))->title(), QStringLiteral("High Power Relay"));
        QCOMPARE(tab.widget.focusProxy(), tab.lp());
        for (TableParamsView *view : {tab.lp(), tab.hp()}) {
            // actions().value(0) gives nullptr when a view has no actions, so the check fails
            // instead of crashing; the copy action must be the first action.
            QVERIFY(qobject_cast<TableCopyAction *>(view->actions().value(0)));
            QVERIFY(view->horizontalHeader()->stretchLastSection());
            QVERIFY(!view->verticalHeader()->isVisible());
            QVERIFY(view->alternatingRowColors());
        }
        // A default width, checked while no stored layout exists.
        QCOMPARE(tab.lp()->horizontalHeader()->sectionSize(Model::NormalStateColumn), 180);
    }

    // The module filter empties a table of a module without relays of its
    // kind and fills it again.
    void moduleFilter()
    {
        Document d;
        ZvDeviceFilterSelection selection;
        Tab tab(&d.doc, &selection);
        // Unfiltered, the tables hold 2 + 2 + 1 low-power relays and R's four high-power relays.
        QCOMPARE(tab.lp()->model()->rowCount(), 5);
        QCOMPARE(tab.hp()->model()->rowCount(), 4);
        selection.setDevice(d.a);
        QCOMPARE(tab.lp()->model()->rowCount(), 2);
        // A has no high-power relays, so that table has no rows at all.
        QCOMPARE(tab.hp()->model()->rowCount(), 0);
        selection.setDevice(d.r);
        QCOMPARE(tab.lp()->model()->rowCount(), 1);
        QCOMPARE(tab.hp()->model()->rowCount(), 4);
        // Row 3 is R's last high-power relay; its Module text ends with the module's IP address.
        QVERIFY(tab.hp()->model()->index(3, Model::ModuleColumn).data().toString().endsWith(
            QStringLiteral("(IP: 10.0.0.3)")));
        // nullptr clears the filter, and both tables fill again.
        selection.setDevice(nullptr);
        QCOMPARE(tab.lp()->model()->rowCount(), 5);
        QCOMPARE(tab.hp()->model()->rowCount(), 4);
    }

    // Edits typed and clicked into the tables reach the relay's JSON; each
    // is one modification that Undo takes back to the saved bytes.
    void editsByKeysAndMouse_data()
    {
        // input is "click" for one mouse click on the cell, "down" to press Down once in the open
        // editor, or text to type over the old value; stored is the value the relay's JSON member
        // must then hold.
        QTest::addColumn<bool>("highPower");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QJsonValue>("stored");

        QTest::newRow("En clicked") << false << int(Model::EnabledColumn) << "click" << "Enabled" << QJsonValue(true);
        QTest::newRow("name typed") << false << int(Model::CustomNameColumn) << "Pump" << "CustomName"
                                    << QJsonValue("Pump");
        QTest::newRow("normal state chosen") << false << int(Model::NormalStateColumn) << "down" << "NormOpState"
                                             << QJsonValue("zv_dout_notmstate_en");
        QTest::newRow("initial state chosen") << false << int(Model::InitialStateColumn) << "down"
                                              << "InitialState" << QJsonValue(true);
        QTest::newRow("latching chosen") << false << int(Model::LatchingColumn) << "down" << "Latching"
                                         << QJsonValue(true);
        // 0 and 99999 are the two ends of the allowed delay range, and both must be stored.
        QTest::newRow("delay 0") << false << int(Model::DelayColumn) << "0" << "Delay" << QJsonValue(0);
        QTest::newRow("delay 99999") << false << int(Model::DelayColumn) << "99999" << "Delay" << QJsonValue(99999);
        QTest::newRow("high-power delay") << true << int(Model::DelayColumn) << "250" << "Delay" << QJsonValue(250);
        QTest::newRow("high-power En") << true << int(Model::EnabledColumn) << "click" << "Enabled"
                                       << QJsonValue(true);
    }

    void editsByKeysAndMouse()
    {
        QFETCH(bool, highPower);
        QFETCH(int, column);
        QFETCH(QString, input);
        QFETCH(QString, member);
        QFETCH(QJsonValue, stored);
        Document d;
        // The tracker is attached only after the document is built, so module setup is not counted
        // as history.
        HLConfigModificationTracker *history = attachHistory(d.doc);
        ZvDeviceFilterSelection selection;
        Tab tab(&d.doc, &selection);
        // Waits until the window is active, so that key and mouse events reach it.
        QVERIFY(QTest::qWaitForWindowActive(&tab.widget));
        TableParamsView *view = highPower ? tab.hp() : tab.lp();
        const QByteArray saved = d.doc.saveToBytes();
        // The second relay of A (low power), the second of R (high power).
        const int row = 1;

        if (input == QLatin1String("click")) {
            // The click is expected to change the value directly, with no editor opened.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cellCenter(view, row, column));
        } else {
            tab.edit(view, row, column);
            // F2 must have moved focus to an editor, and every key below goes to it.
            QVERIFY(focused() != view);
            if (input == QLatin1String("down")) {
                QTest::keyClick(focused(), Qt::Key_Down);
            } else {
                // Ctrl+A selects the editor's current text, so the typed text replaces it rather
                // than being added to it.
                QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(focused(), input);
            }
            QTest::keyClick(focused(), Qt::Key_Return);
            // The editor commits once it has handled the key.
            QTRY_COMPARE(focused(), view);
        }
        const HLConfigDevice *device = highPower ? d.r : d.a;
        const QString kind = highPower ? QStringLiteral("hp") : QStringLiteral("lp");
        // Reads the serialised JSON, so a value held only in the model fails this check.
        QCOMPARE(relayJson(device, kind, row).value(member), stored);
        // Exactly one history entry: the edit must be neither split into several entries nor
        // recorded twice.
        QCOMPARE(history->count(), 1);
        const QByteArray edited = d.doc.saveToBytes();
        // Undo must give back the exact saved bytes and Redo the edited bytes, so nothing outside
        // the edited member may change.
        QVERIFY(history->undo());
        QCOMPARE(d.doc.saveToBytes(), saved);
        QVERIFY(history->redo());
        QCOMPARE(d.doc.saveToBytes(), edited);
        // Detaches the tracker before the tab and the document are destroyed at the end of the
        // case.
        history->attach(nullptr);
    }

    // A delay out of range typed through the real delegate stays in the
    // editor exactly as typed, red, with the allowed range; Return leaves the
    // editor open and the document keeps its old value.
    void delayOutOfRangeIsNotStored_data()
    {
        QTest::addColumn<bool>("highPower");
        QTest::addColumn<QString>("typed");
        // One past the upper limit of 99999, a negative value and a fraction; the document must
        // refuse each of them.
        QTest::newRow("one digit too many") << false << "100000";
        QTest::newRow("negative") << false << "-1";
        QTest::newRow("fraction") << false << "2.5";
        QTest::newRow("high-power one digit too many") << true << "100000";
    }

    void delayOutOfRangeIsNotStored()
    {
        QFETCH(bool, highPower);
        QFETCH(QString, typed);
        Document d;
        HLConfigModificationTracker *history = attachHistory(d.doc);
        ZvDeviceFilterSelection selection;
        Tab tab(&d.doc, &selection);
        QVERIFY(QTest::qWaitForWindowActive(&tab.widget));
        TableParamsView *view = highPower ? tab.hp() : tab.lp();
        const HLConfigDevice *device = highPower ? d.r : d.a;
        const QString kind = highPower ? QStringLiteral("hp") : QStringLiteral("lp");
        const QByteArray saved = d.doc.saveToBytes();
        const QJsonValue before = relayJson(device, kind, 1).value(QStringLiteral("Delay"));
        // Before the edit, this relay's delay is 1000 and the cell shows it with its unit.
        QCOMPARE(view->model()->index(1, Model::DelayColumn).data().toString(), QStringLiteral("1000 ms"));

        tab.edit(view, 1, Model::DelayColumn);
        // The delay editor must be a QLineEdit, and it must hold focus after F2.
        auto *editor = qobject_cast<QLineEdit *>(focused());
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, Qt::Key_Return);
        // Lets any queued commit run before the focus and the document are checked.
        QCoreApplication::processEvents();
        QCOMPARE(focused(), static_cast<QWidget *>(editor));
        QCOMPARE(editor->text(), typed);
        QCOMPARE(editor->styleSheet(), QStringLiteral("QLineEdit { color: darkRed }"));
        QCOMPARE(editor->toolTip(), QStringLiteral("Allowed: 0 … 99999"));
        QCOMPARE(relayJson(device, kind, 1).value(QStringLiteral("Delay")), before);

        // Escape closes the editor without committing, and focus returns to the view.
        QTest::keyClick(editor, Qt::Key_Escape);
        QTRY_COMPARE(focused(), static_cast<QWidget *>(view));
        QCOMPARE(d.doc.saveToBytes(), saved);
        // No history entry at all: the refused value is not recorded, not even as an edit that
        // changes nothing.
        QCOMPARE(history->count(), 0);
        history->attach(nullptr);
    }

    // The "Channel" header is shown whole, in English and in Russian.
    void channelHeaderFits()
    {
        Document d;
        ZvDeviceFilterSelection selection;
        Tab tab(&d.doc, &selection);
        QVERIFY(QTest::qWaitForWindowExposed(&tab.widget));
        QTranslator russian;
        // Loads the Russian catalogue from the translations folder under ZV_BIN_DIR; the case
        // fails if the catalogue cannot be loaded there.
        QVERIFY(russian.load(QStringLiteral("zvconfigurator_ru"),
                             qEnvironmentVariable("ZV_BIN_DIR") + QStringLiteral("/translations")));
        for (bool inRussian : {false, true}) {
            // After the translator is installed, the live tables must report the translated header
            // with no rebuild.
            if (inRussian)
                QCoreApplication::installTranslator(&russian);
            for (TableParamsView *view : {tab.lp(), tab.hp()}) {
                QHeaderView *header = view->horizontalHeader();
                const QString title = view->model()->headerData(Model::ChannelColumn, Qt::Horizontal).toString();
                QCOMPARE(title, inRussian ? QStringLiteral("Канал") : QStringLiteral("Channel"));
                const int shown = header->sectionSize(Model::ChannelColumn);
                // sectionSizeHint is the width the header text needs; a narrower section fails the
                // check, and the message gives both widths.
                const int needed = header->sectionSizeHint(Model::ChannelColumn);
                QVERIFY2(shown >= needed, qPrintable(QStringLiteral("%1: %2 < %3").arg(title).arg(shown).arg(needed)));
            }
        }
        // The translator is removed so that later cases run in English.
        QCoreApplication::removeTranslator(&russian);
    }

    // A relay's event chosen in the event selection dialog: from another
    // module or its own, OK without a choice, Reset then OK, Cancel.
    void eventSelection_data()
    {
        QTest::addColumn<bool>("control");
        // boundTo is a module letter and a one-based event number: "b2" binds the reference to B's
        // second event before the tab is built.
        QTest::addColumn<QString>("boundTo");  // module and event number, or empty
        QTest::addColumn<QString>("mainFilter");
        QTest::addColumn<QString>("action");   // pick, ok, reset, cancel
        // pickedRow is the row clicked in the dialog's list, or -1 for no click; eventNum is the
        // zero-based Channel that must be stored.
        QTest::addColumn<int>("pickedRow");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("device");   // the module the reference names, or empty when unbound
        QTest::addColumn<int>("eventNum");

        // With no filter, row 3 is B's second event, stored as Channel 1 and shown as "Event 2".
        QTest::newRow("control event of another module") << true << "" << "" << "pick" << 3 << true << "b" << 1;
        QTest::newRow("reset event of another module") << false << "" << "" << "pick" << 2 << true << "b" << 0;
        // Row 1 is A's own second event, so the stored reference names the relay's own module.
        QTest::newRow("control event of its own module") << true << "" << "" << "pick" << 1 << true << "a" << 1;
        // Filtered to A, the dialog does not list B's bound event and selects nothing; OK must
        // leave the binding exactly as it was.
        QTest::newRow("OK without a choice keeps it") << true << "b2" << "a" << "ok" << -1 << false << "b" << 1;
        QTest::newRow("Reset then OK unbinds") << true << "a1" << "" << "reset" << -1 << true << "" << 0;
        // Reset on an event that is already unbound must change nothing and record no history
        // entry.
        QTest::newRow("Reset then OK on an unset event") << true << "" << "" << "reset" << -1 << false << "" << 0;
        // A row is clicked before Cancel, and Cancel must discard that pick.
        QTest::newRow("Cancel keeps it") << true << "a1" << "" << "cancel" << 3 << false << "a" << 0;
    }

    void eventSelection()
    {
        QFETCH(bool, control);
        QFETCH(QString, boundTo);
        QFETCH(QString, mainFilter);
        QFETCH(QString, action);
        QFETCH(int, pickedRow);
        QFETCH(bool, changed);
        QFETCH(QString, device);
        QFETCH(int, eventNum);

        Document d;
        // Relay 0 of A is row 0 of the unfiltered low-power table.
        HLConfigChannelZvRefEvent *ref = eventRef(d.a, 0, control);
        if (!boundTo.isEmpty())
            QVERIFY(ref->bindTo(d.event(d.device(boundTo.left(1)), boundTo.back().digitValue() - 1)));
        const QString shownBefore = ref->fullText();
        HLConfigModificationTracker *history = attachHistory(d.doc);
        ZvDeviceFilterSelection selection;
        // An empty mainFilter maps to nullptr, which is the unfiltered state.
        selection.setDevice(d.device(mainFilter));
        Tab tab(&d.doc, &selection);
        QVERIFY(QTest::qWaitForWindowActive(&tab.widget));
        const QByteArray saved = d.doc.saveToBytes();
        const int column = control ? Model::ControlEventColumn : Model::ResetEventColumn;
        const QModelIndex cell = tab.lp()->model()->index(0, column);
        QCOMPARE(cell.data().toString(), shownBefore);

        doubleClick(tab.lp()->viewport(), cellCenter(tab.lp(), 0, column));
        // The double-click must leave the selection dialog open as the active modal widget.
        auto *dialog = qobject_cast<ZvEventChannelSelectionDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // It starts on the main filter's module, the row's module marked local.
        ZvDeviceFilterBox *box = dialog->selectionWidget()->filterBox();
        // Without a main filter, the box starts on entry 0, which lists every module; with a
        // filter, it starts on the row's own module, marked as local.
        if (mainFilter.isEmpty())
            QCOMPARE(box->currentIndex(), 0);
        else
            QCOMPARE(box->currentText(), QStringLiteral("<Local>: ") + d.a->displayName());
        // The Reset button is expected here because the dialog is opened from the table.
        QVERIFY(dialog->buttonBox()->button(QDialogButtonBox::Reset));
        // The bound event is preselected only when no main filter is set.
        QCOMPARE(dialog->selectedChannel(), ref->eventChannel() && mainFilter.isEmpty() ? ref->eventChannel() : nullptr);

        TableParamsView *events = dialog->selectionWidget()->view();
        if (pickedRow >= 0)
            QTest::mouseClick(events->viewport(), Qt::LeftButton, {}, cellCenter(events, pickedRow, 1));
        if (action == QLatin1String("reset"))
            clickButton(dialog, QDialogButtonBox::Reset);
        // Reset leaves the dialog open, so OK is still clicked after it.
        clickButton(dialog, action == QLatin1String("cancel") ? QDialogButtonBox::Cancel : QDialogButtonBox::Ok);
        QVERIFY(!dialog->isVisible());

        const QJsonObject json = relayJson(d.a, QStringLiteral("lp"), 0)
                                     .value(control ? QStringLiteral("CtlEvt") : QStringLiteral("RstEvt"))
                                     .toObject();
        HLConfigDevice *named = d.device(device);
        // Valid is false exactly when the reference is unbound.
        QCOMPARE(json.value(QStringLiteral("Valid")).toBool(), named != nullptr);
        if (named) {
            // A reference to an event of the relay's own module stores an empty DeviceID; an event
            // of another module stores that module's instance text.
            QCOMPARE(json.value(QStringLiteral("DeviceID")).toString(), named == d.a ? QString() : named->instanceText());
            QCOMPARE(json.value(QStringLiteral("Channel")).toInt(), eventNum);
            const QString deviceText = named == d.a ? QStringLiteral("<Local>") : named->zvObject()->deviceText();
            // For example, B's event 1 is shown as B's device text followed by ", Event 2", and an
            // event of the relay's own module is shown as "<Local>, Event n".
            QCOMPARE(cell.data().toString(), QStringLiteral("%1, Event %2").arg(deviceText).arg(eventNum + 1));
        } else {
            QCOMPARE(cell.data().toString(), QString());
        }

        // Nothing may change even though OK was pressed: no history entry and identical bytes.
        if (!changed) {
            QCOMPARE(history->count(), 0);
            QCOMPARE(d.doc.saveToBytes(), saved);
        } else {
            QCOMPARE(history->count(), 1);
            const QByteArray edited = d.doc.saveToBytes();
            QVERIFY(history->undo());
            QCOMPARE(d.doc.saveToBytes(), saved);
            // Undo must also restore the text shown in the cell, not only the document.
            QCOMPARE(cell.data().toString(), shownBefore);
            QVERIFY(history->redo());
            QCOMPARE(d.doc.saveToBytes(), edited);
        }
        history->attach(nullptr);
    }

    // The dialog's cell is followed while rows around it change; when its
    // row is gone, the choice is written nowhere.
    void tableChangesWhileDialogIsOpen_data()
    {
        QTest::addColumn<bool>("rowGone");
        QTest::newRow("rows before it removed") << false;
        QTest::newRow("its row gone") << true;
    }

    void tableChangesWhileDialogIsOpen()
    {
        QFETCH(bool, rowGone);
        Document d;
        ZvDeviceFilterSelection selection;
        Tab tab(&d.doc, &selection);
        QVERIFY(QTest::qWaitForWindowActive(&tab.widget));
        // B's first relay, below A's two.
        doubleClick(tab.lp()->viewport(), cellCenter(tab.lp(), 2, Model::ControlEventColumn));
        auto *dialog = qobject_cast<ZvEventChannelSelectionDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // Filtering to R removes B's rows from the table. Removing A shifts B's first relay from
        // row 2 to row 0.
        if (rowGone)
            selection.setDevice(d.r);
        else
            d.doc.devicesCtl()->removeDevice(d.a);
        // Attached after the table change, so only the dialog's write can be counted.
        HLConfigModificationTracker *history = attachHistory(d.doc);
        const QByteArray before = d.doc.saveToBytes();
        TableParamsView *events = dialog->selectionWidget()->view();
        // Without A the list holds B's two events (the filter shows all modules).
        QCOMPARE(events->model()->rowCount(), rowGone ? 4 : 2);
        // Either way, the click lands on B's second event: row 3 of four, or row 1 of two.
        QTest::mouseClick(events->viewport(), Qt::LeftButton, {}, cellCenter(events, rowGone ? 3 : 1, 1));
        clickButton(dialog, QDialogButtonBox::Ok);

        const QJsonObject json = relayJson(d.b, QStringLiteral("lp"), 0).value(QStringLiteral("CtlEvt")).toObject();
        // When the row is gone the choice is dropped, and B's relay stays unbound.
        QCOMPARE(json.value(QStringLiteral("Valid")).toBool(), !rowGone);
        if (rowGone) {
            QCOMPARE(d.doc.saveToBytes(), before);
            QCOMPARE(history->count(), 0);
        } else {
            QCOMPARE(json.value(QStringLiteral("Channel")).toInt(), 1);
            // B's relay now sits in row 0 and points to its own module's event, so it is shown as
            // local.
            QCOMPARE(tab.lp()->model()->index(0, Model::ControlEventColumn).data().toString(),
                     QStringLiteral("<Local>, Event 2"));
            QCOMPARE(history->count(), 1);
        }
        history->attach(nullptr);
    }

    // The splitter and both table headers come back as they were left when
    // the tab is built again.
    void layoutSurvivesRebuild()
    {
        Document d;
        ZvDeviceFilterSelection selection;
        QList<int> splitterSizes;
        int lpName = 0;
        int hpDelay = 0;
        {
            Tab tab(&d.doc, &selection);
            QVERIFY(QTest::qWaitForWindowExposed(&tab.widget));
            const QList<int> before = tab.widget.splitter()->sizes();
            QSplitterHandle *handle = tab.widget.splitter()->handle(1);
            // Handle 1 lies between the two group boxes; dragging it down 120 pixels makes the
            // upper group taller.
            drag(handle, handle->rect().center(), handle->rect().center() + QPoint(0, 120));
            splitterSizes = tab.widget.splitter()->sizes();
            QVERIFY(splitterSizes != before);
            // Widens the name column of the low-power table by 60 pixels and narrows the delay
            // column of the high-power table by 40.
            dragColumnEdge(tab.lp()->horizontalHeader(), Model::CustomNameColumn, 60);
            dragColumnEdge(tab.hp()->horizontalHeader(), Model::DelayColumn, -40);
            lpName = tab.lp()->horizontalHeader()->sectionSize(Model::CustomNameColumn);
            hpDelay = tab.hp()->horizontalHeader()->sectionSize(Model::DelayColumn);
            // 260 is a default of 200 plus 60, and 80 is a default of 120 minus 40.
            QCOMPARE(lpName, 260);
            QCOMPARE(hpDelay, 80);
        }
        // One entry for the splitter and one for each table kind, all stored under the widget's
        // group.
        const HLUiStateWidgetSettings state(QStringLiteral("ZvDoutChannelsConfigWidget"));
        QVERIFY(state.contains(QStringLiteral("SplitterState")));
        QVERIFY(state.contains(QStringLiteral("zv_douttype_lpColumnsState")));
        QVERIFY(state.contains(QStringLiteral("zv_douttype_hpColumnsState")));

        Tab tab(&d.doc, &selection);
        QVERIFY(QTest::qWaitForWindowExposed(&tab.widget));
        QCOMPARE(tab.widget.splitter()->sizes(), splitterSizes);
        QCOMPARE(tab.lp()->horizontalHeader()->sectionSize(Model::CustomNameColumn), lpName);
        QCOMPARE(tab.hp()->horizontalHeader()->sectionSize(Model::DelayColumn), hpDelay);
        // An undragged column keeps its default width, which shows that the two tables' header
        // states are kept apart.
        QCOMPARE(tab.hp()->horizontalHeader()->sectionSize(Model::CustomNameColumn), 200);
    }
};

QTEST_MAIN(tst_ZvDoutChannelsConfigWidget)
#include "tst_zvdoutchannelsconfigwidget.moc"
