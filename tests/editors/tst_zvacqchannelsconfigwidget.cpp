/*
 * Drives the acquisition-channels configuration tab through real mouse clicks and key presses,
 * then checks three things: the values stored in the document, the text shown in the cells, and
 * the undo history. Each test builds a ChannelsTab: a window with the module filter box above the
 * tab, over a document of three modules with an undo history attached. The helpers go, edit,
 * editorOf and press move focus and open cell editors the way a person would. Many tests take
 * saveToBytes snapshots before an edit and after Undo or Redo, and compare them byte for byte. The
 * tests only read the document through acqJson and the model, so a test can fail without changing
 * any state seen by the next test.
 */
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>

#include "acqchannelsfixture.h"
#include "modaldriver.h"
#include "hlconfig/hlconfigchannelzvmeas.h"
#include "hlconfig/hlconfigchannelzvrefmeas.h"
#include "hlconfig/hlconfigchannelzvrefsctl.h"
#include "xwmeas/zvconfigrefmeas.h"
#include "xwmeas/zveventconfig.h"
#include "xwmeas/zveventsconfig.h"
#include "xwmeas/zvlogicelementconfigmeascond.h"
#include "xwmeas/zvlogicscheme.h"
#include "editors/zvacqchannelsconfigwidget.h"
#include "editors/zvacqchannelselectionwidget.h"
#include "editors/zvdevicefilterbox.h"
#include "uikit/hluistatesettings.h"
#include "uikit/tableparamsview.h"
#include "xwmeas/zvacqchanneltype.h"

using namespace AcqChannelsFixture;
using namespace EditorsFixture;

namespace {

// Indices of the three pages in tab order; layout() checks that the titles follow this order.
enum Page { GeneralPage, PhaseTriggerPage, TransducerPage };
// Column indices of the General table, counted from 0.
enum GeneralColumn { GEn, GModule, GChannel, GType, GCustomName };
// Only the Transducer columns the tests touch, each with its explicit index.
enum TransducerColumn { TConType = 3, TDcShort = 6, TDcOpen = 7, TScale = 8, TMaxMeas = 11 };

// Cell navigation as a person does it: a click on the row's second cell
// (read-only in every table), then the arrow keys, which scroll the table.
void go(QAbstractItemView *view, int row, int column)
{
    // The walk starts from column 1 because a click there never opens an editor. It then presses
    // Right column - 1 times. For example, go(view, 1, GCustomName) clicks cell (1, 1) and presses
    // Right three times to reach column 4. Column 1 needs no key at all.
    const QModelIndex start = view->model()->index(row, 1);
    // The click lands in the centre of the cell's visual rect, so the row must be visible in the
    // viewport.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(start).center());
    for (int at = 1; at < column; ++at)
        QTest::keyClick(view, Qt::Key_Right);
    // Column 0 lies left of the start cell, so a single Left press reaches it.
    if (column < 1)
        QTest::keyClick(view, Qt::Key_Left);
}

// The cell editor open in `view`, if any.
QWidget *editorOf(const QAbstractItemView *view)
{
    // An open delegate editor is a child of the viewport and holds focus. Focus on the view
    // itself, or on any other widget, gives nullptr. This is how tests see that a committed editor
    // has closed.
    QWidget *focus = QApplication::focusWidget();
    return focus && focus->parentWidget() == view->viewport() ? focus : nullptr;
}

// Marks every text it translates.
class MarkingTranslator : public QTranslator
{
public:
    // Never reports itself empty, so installing it is treated like loading real translations.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        // Wraps each source text in angle brackets, so "Phase Trigger" becomes "<Phase Trigger>".
        // This shows which strings went through translation.
        return QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText));
    }
};

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    // Sends the key to whatever has focus, which after edit() is the open cell editor.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// The "Channels" tab under the main window's module filter box, over a
// document of two acquisition modules and one relay module, with its undo
// history.
class ChannelsTab
{
public:
    // Members are initialised in declaration order: document, modules, history, window, box. The
    // box gets the devices controller before build() so that box->selection() is ready when the
    // tab is configured.
    ChannelsTab()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        box->setDevicesCtl(doc.devicesCtl());
        build();
        window.resize(1000, 500);
        window.show();
    }
    // Detaches the history from the document before the members, and with them the document, are
    // destroyed.
    ~ChannelsTab() { history->attach(nullptr); }

    // (Re)builds the tab as the main window does.
    void build()
    {
        // On the first build tab is still nullptr. On later builds the old tab is deleted, which
        // also takes it out of the layout.
        delete tab;
        tab = new ZvAcqChannelsConfigWidget;
        window.layout()->addWidget(tab);
        // The tab gets the same filter selection object the box keeps, so moving the box changes
        // the tables.
        tab->setConfig(&doc, box->selection());
    }

    // Key events only reach the focus widget once the window is active. This returns false if
    // activation times out.
    bool activate() { return QTest::qWaitForWindowActive(&window); }

    TableParamsView *view(Page page) const
    {
        // The table is found by object name inside the page widget, not by its position in the
        // page.
        return tab->tabs()->widget(page)->findChild<TableParamsView *>(QStringLiteral("channelsView"));
    }

    void showPage(Page page)
    {
        QTabBar *bar = tab->tabs()->tabBar();
        // Switches page by clicking the tab bar, the same path as a person, rather than by setting
        // the index directly.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    }

    QString cell(Page page, int row, int column) const
    {
        // Returns the display-role text, as the cell shows it.
        return view(page)->model()->index(row, column).data().toString();
    }

    // Opens the editor of a cell with F2.
    QWidget *edit(Page page, int row, int column)
    {
        // Returns nullptr when F2 opens no editor. Callers check this with QVERIFY or
        // qobject_cast.
        go(view(page), row, column);
        QTest::keyClick(view(page), Qt::Key_F2);
        return editorOf(view(page));
    }

    HLConfig doc;
    // Modules a and b each give four acquisition channels; the relay module gives none. So the
    // unfiltered tables show 8 rows.
    HLConfigDevice *a = addModule(doc, QStringLiteral("10.0.0.1"));
    HLConfigDevice *b = addModule(doc, QStringLiteral("10.0.0.2"));
    HLConfigDevice *relays = addModule(doc, QStringLiteral("10.0.0.3"), relayModule());
    // The history is attached after the three modules exist, so adding them does not count. Each
    // test's history counts start from its own edits.
    HLConfigModificationTracker *history = attachHistory(doc);
    QWidget window;
    // Has no parent until the constructor puts it into the window's layout, which then owns it.
    ZvDeviceFilterBox *box = new ZvDeviceFilterBox;
    ZvAcqChannelsConfigWidget *tab = nullptr;
};

} // namespace

// Each private slot is one test. Qt Test runs initTestCase once and init before every test.
class tst_ZvAcqChannelsConfigWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Gives the application an identity before any test runs.
        QCoreApplication::setOrganizationName(QStringLiteral("Norvel"));
        QCoreApplication::setApplicationName(QStringLiteral("ZV Configurator"));
        // Fixes the default locale to C, so number text such as "100.000 mV/g" uses a dot on every
        // machine.
        QLocale::setDefault(QLocale::c());
    }

    // Every test starts from the built-in layout.
    void init() { HLUiStateSettings::instance()->remove(QString()); }

    // Checks the built-in layout: page names and titles, the view settings shared by all three
    // tables, and the default width of the Type column.
    void layout()
    {
        ChannelsTab t;
        QCOMPARE(t.tab->tabs()->objectName(), QStringLiteral("tabs"));
        QCOMPARE(t.tab->tabs()->currentIndex(), int(GeneralPage));
        const QStringList names{"general", "phaseTrigger", "transducer"};
        const QStringList titles{"General", "Phase Trigger", "Transducer"};
        for (int page = 0; page < 3; ++page) {
            QCOMPARE(t.tab->tabs()->widget(page)->objectName(), names.at(page));
            QCOMPARE(t.tab->tabs()->tabText(page), titles.at(page));
            TableParamsView *view = t.view(Page(page));
            QVERIFY(view);
            QVERIFY(view->alternatingRowColors());
            QVERIFY(view->horizontalHeader()->stretchLastSection());
            QVERIFY(view->verticalHeader()->isHidden());
            QCOMPARE(t.tab->tabs()->widget(page)->focusProxy(), view);
            QVERIFY(!view->actions().isEmpty());
        }
        // 180 is the built-in width; uiStateSurvivesRebuild expects it again after a rebuild.
        QCOMPARE(t.view(GeneralPage)->horizontalHeader()->sectionSize(GType), 180);
    }

    void customNameTyped()
    {
        ChannelsTab t;
        QVERIFY(t.activate());
        QVERIFY(qobject_cast<QLineEdit *>(t.edit(GeneralPage, 1, GCustomName)));
        // Ctrl+A selects the existing name, so the typed text replaces it instead of being added
        // to it.
        press(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Pump DE"));
        press(Qt::Key_Return);
        // The editor may close after the key event is handled, so the test polls until it is gone.
        QTRY_VERIFY(!editorOf(t.view(GeneralPage)));
        QCOMPARE(acqJson(t.a, 1).value(QStringLiteral("CustomName")).toString(), QStringLiteral("Pump DE"));
        // Column 2 of the Transducer table shows the same channel's custom name, so an edit on one
        // page shows on the other.
        QCOMPARE(t.cell(TransducerPage, 1, 2), QStringLiteral("Pump DE"));
        QCOMPARE(t.history->count(), 1);
    }

    void enabledToggledBySpace()
    {
        ChannelsTab t;
        QVERIFY(t.activate());
        const QByteArray saved = t.doc.saveToBytes();
        // Enabled is false at first for channel 2 of module a, so Space turns it on.
        go(t.view(GeneralPage), 2, GEn);
        QTest::keyClick(t.view(GeneralPage), Qt::Key_Space);
        QCOMPARE(acqJson(t.a, 2).value(QStringLiteral("Enabled")).toBool(), true);
        QCOMPARE(t.view(GeneralPage)->model()->index(2, GEn).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(t.history->count(), 1);
        // Undo must restore the document to the exact bytes saved before the toggle.
        QVERIFY(t.history->undo());
        QCOMPARE(t.doc.saveToBytes(), saved);
    }

    // To phase trigger and back through the combo box: the Phase Trigger
    // table gains and loses the row, and each change is one modification
    // that Undo takes back byte for byte and Redo makes again.
    void typeChangedToPhaseTriggerAndBack()
    {
        ChannelsTab t;
        QVERIFY(t.activate());
        // The model pointer is kept for the whole test, so the same Phase Trigger model is seen to
        // gain and lose its row.
        QAbstractItemModel *triggers = t.view(PhaseTriggerPage)->model();
        const QByteArray saved = t.doc.saveToBytes();

        auto *combo = qobject_cast<QComboBox *>(t.edit(GeneralPage, 0, GType));
        QVERIFY(combo);
        QCOMPARE(combo->currentText(), QStringLiteral("Vibroacceleration"));
        // Two Down presses move from Vibroacceleration to the phase trigger entry in the combo's
        // list.
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QTRY_VERIFY(!editorOf(t.view(GeneralPage)));
        QCOMPARE(acqJson(t.a, 0).value(QStringLiteral("Type")).toString(), QStringLiteral("zv_chtype_phase_trig"));
        QCOMPARE(triggers->rowCount(), 1);
        QCOMPARE(t.history->count(), 1);
        const QByteArray triggered = t.doc.saveToBytes();

        QVERIFY(t.history->undo());
        QCOMPARE(t.doc.saveToBytes(), saved);
        QCOMPARE(triggers->rowCount(), 0);
        QVERIFY(t.history->redo());
        QCOMPARE(t.doc.saveToBytes(), triggered);
        QCOMPARE(triggers->rowCount(), 1);
        // Runs the pending deleteLater deletions before the page is shown and painted. The grab
        // then paints only rows that still exist after Undo and Redo.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        t.showPage(PhaseTriggerPage);
        // Column 4 of the new trigger row is shown with two decimals and a unit.
        QCOMPARE(t.cell(PhaseTriggerPage, 0, 4), QStringLiteral("12.00 V"));
        // Grabbing forces the tab to paint, so the test fails if painting breaks after the model
        // changes.
        QVERIFY(!t.tab->grab().isNull());

        // Past the time in which a second edit of one cell joins the first.
        QTest::qWait(600);
        t.showPage(GeneralPage);
        combo = qobject_cast<QComboBox *>(t.edit(GeneralPage, 0, GType));
        QVERIFY(combo);
        QCOMPARE(combo->currentText(), QStringLiteral("Phase trigger"));
        // Two Up presses undo the two Down steps and return to Vibroacceleration.
        press(Qt::Key_Up);
        press(Qt::Key_Up);
        press(Qt::Key_Return);
        QTRY_VERIFY(!editorOf(t.view(GeneralPage)));
        QCOMPARE(acqJson(t.a, 0).value(QStringLiteral("Type")).toString(), QStringLiteral("zv_chtype_vibro_accel"));
        QCOMPARE(triggers->rowCount(), 0);
        // The 600 ms wait keeps the two type changes as separate modifications, so there are 2 and
        // not 1.
        QCOMPARE(t.history->count(), 2);
        const QByteArray back = t.doc.saveToBytes();

        QVERIFY(t.history->undo());
        QCOMPARE(t.doc.saveToBytes(), triggered);
        QCOMPARE(triggers->rowCount(), 1);
        QVERIFY(t.history->redo());
        QCOMPARE(t.doc.saveToBytes(), back);
        QCOMPARE(triggers->rowCount(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        t.showPage(PhaseTriggerPage);
        QVERIFY(!t.tab->grab().isNull());
    }

    // Conditions of both modules on channel 1's acceleration; its type
    // becomes a phase trigger, whose rotational speed takes measurement
    // number 1. The person is asked first; on Yes the conditions are
    // unbound in the same modification, never bound to the speed.
    void typeChangeAsksAndUnbindsConditions_data()
    {
        // The same setup is run once answering Yes and once answering No.
        QTest::addColumn<bool>("confirm");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }

    void typeChangeAsksAndUnbindsConditions()
    {
        QFETCH(bool, confirm);
        ChannelsTab t;
        QVERIFY(t.activate());
        zv(t.a)->setDeviceId(QStringLiteral("module-a"));
        // The first measurement channel of module a's channel 0; both conditions are bound to it.
        HLConfigChannelZvMeas *accel = acqChannel(t.a, 0)->measChannels().at(0);
        QList<XwMeas::ZvConfigRefMeas *> refs;
        for (HLConfigDevice *owner : {t.a, t.b}) {
            // For each module, one event gets one measurement condition at the base of its logic
            // scheme. The condition's reference is bound to the acceleration channel and kept for
            // the check after the change.
            XwMeas::ZvEventConfig *event = zv(owner)->events()->addEvent();
            auto *cond = qobject_cast<XwMeas::ZvLogicElementConfigMeasCond *>(
                event->scheme()->insertAtBase(XwMeas::ZvLogicElementConfigMeasCond::type()));
            auto *ref = qobject_cast<HLConfigChannelZvRefMeas *>(owner->zvObject()->refsCtl()->refFor(cond->measRef()));
            QVERIFY(ref && ref->bindTo(accel));
            refs << cond->measRef();
        }
        // The setup was recorded as modifications. Clearing and attaching again leaves a count of
        // 0, so only the type change is recorded.
        t.history->clear();
        t.history->attach(&t.doc);
        const QByteArray saved = t.doc.saveToBytes();

        // The driver must be armed before Return, because the question box opens while the edit is
        // being committed.
        ModalDriver driver;
        driver.expectBox(confirm ? QMessageBox::Yes : QMessageBox::No);
        auto *combo = qobject_cast<QComboBox *>(t.edit(GeneralPage, 0, GType));
        QVERIFY(combo);
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QTRY_VERIFY(driver.done());
        // The message gives the number of affected conditions; "condition" also matches the
        // plural.
        QVERIFY(driver.boxes().value(0).contains(QStringLiteral("2 measurement condition")));
        QTRY_VERIFY(!editorOf(t.view(GeneralPage)));
        // No leaves the document byte for byte as it was and records nothing.
        if (!confirm) {
            QCOMPARE(t.doc.saveToBytes(), saved);
            QCOMPARE(t.history->count(), 0);
            return;
        }
        QCOMPARE(acqJson(t.a, 0).value(QStringLiteral("Type")).toString(), QStringLiteral("zv_chtype_phase_trig"));
        QCOMPARE(t.history->count(), 1);
        // Every stored reference has been unbound, not moved to the trigger's speed measurement.
        for (const XwMeas::ZvConfigRefMeas *ref : std::as_const(refs))
            QVERIFY(!ref->isValid());
        const QByteArray changed = t.doc.saveToBytes();
        // Two rounds show that Undo and Redo can be repeated and still give the same bytes.
        for (int round = 0; round < 2; ++round) {
            QVERIFY(t.history->undo());
            QCOMPARE(t.doc.saveToBytes(), saved);
            QVERIFY(t.history->redo());
            QCOMPARE(t.doc.saveToBytes(), changed);
        }
        // Undo and Redo never ask again; only the first edit showed a box.
        QCOMPARE(driver.boxes().size(), 1);
    }

    void unchangedTransducerEdit_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<double>("scaleFactor");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("shown");

        // A scale factor of 0.874841 is shown rounded to three decimals as 0.875. Committing it
        // unchanged must not store 0.875.
        QTest::newRow("scale factor") << "zv_chtype_vibro_accel" << 0.874841 << int(TScale) << "0.875 mV/g";
        // 7.87 V/mm over 2.95 to 16.72 V gives 0.874841 mm.
        QTest::newRow("measuring range of a proximeter")
            << "zv_chtype_radial_vibr" << 7.87 << int(TMaxMeas) << "0.875 mm";
    }

    // F2 and Return on a value with more decimals than shown stores nothing:
    // the document stays byte for byte, and there is nothing to undo.
    void unchangedTransducerEdit()
    {
        QFETCH(QString, type);
        QFETCH(double, scaleFactor);
        QFETCH(int, column);
        QFETCH(QString, shown);
        ChannelsTab t;
        acq(t.a, 0)->setType(XwMeas::ZvAcqChannelTypes::byId(type));
        acq(t.a, 0)->sensor()->setScaleFactor(scaleFactor);
        const QByteArray saved = t.doc.saveToBytes();
        QVERIFY(t.activate());
        t.showPage(TransducerPage);
        // The shown text is rounded, while the stored value keeps all its decimals.
        QCOMPARE(t.cell(TransducerPage, 0, column), shown);
        QVERIFY(t.edit(TransducerPage, 0, column));
        press(Qt::Key_Return);
        QTRY_VERIFY(!editorOf(t.view(TransducerPage)));
        QCOMPARE(t.doc.saveToBytes(), saved);
        QCOMPARE(t.history->count(), 0);
    }

    void scaleFactorHalvedDoublesMeasuringRange()
    {
        ChannelsTab t;
        QVERIFY(t.activate());
        t.showPage(TransducerPage);
        // The default scale factor and the maximum measurable value that follows from it.
        QCOMPARE(t.cell(TransducerPage, 0, TScale), QStringLiteral("100.000 mV/g"));
        QCOMPARE(t.cell(TransducerPage, 0, TMaxMeas), QStringLiteral("1176.798 m/s²"));
        QVERIFY(t.edit(TransducerPage, 0, TScale));
        press(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("50"));
        press(Qt::Key_Return);
        QTRY_VERIFY(!editorOf(t.view(TransducerPage)));
        QCOMPARE(acqJson(t.a, 0)["Sensor"]["ConvCoefs"]["ScaleFactor"].toDouble(), 50.0);
        // Halving the scale factor from 100 to 50 doubles the maximum: 1176.798 × 2 = 2353.596
        // m/s².
        QCOMPARE(t.cell(TransducerPage, 0, TMaxMeas), QStringLiteral("2353.596 m/s²"));
        QCOMPARE(t.history->count(), 1);
    }

    void dcChecksFollowConnection()
    {
        ChannelsTab t;
        QVERIFY(t.activate());
        t.showPage(TransducerPage);
        QCOMPARE(t.cell(TransducerPage, 0, TDcShort), QStringLiteral("1.500 V"));
        QCOMPARE(t.cell(TransducerPage, 0, TDcOpen), QStringLiteral("21.000 V"));
        auto *combo = qobject_cast<QComboBox *>(t.edit(TransducerPage, 0, TConType));
        QVERIFY(combo);
        // There are two connection types; one Down press picks the second one.
        QCOMPARE(combo->count(), 2);
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QTRY_VERIFY(!editorOf(t.view(TransducerPage)));
        QCOMPARE(t.cell(TransducerPage, 0, TConType), QStringLiteral("Voltage out, positive supply"));
        // With a voltage-out connection the DC check cells become empty and read-only, and the
        // stored short check is turned off.
        QCOMPARE(t.cell(TransducerPage, 0, TDcShort), QString());
        QCOMPARE(t.cell(TransducerPage, 0, TDcOpen), QString());
        QVERIFY(!(t.view(TransducerPage)->model()->index(0, TDcShort).flags() & Qt::ItemIsEditable));
        const QJsonObject sensor = acqJson(t.a, 0).value(QStringLiteral("Sensor")).toObject();
        QCOMPARE(sensor.value(QStringLiteral("ConType")).toString(), QStringLiteral("zv_sensor_contype_vout_pos_sup"));
        QCOMPARE(sensor["DcCheck"]["Short"]["Enabled"].toBool(), false);
        QCOMPARE(t.history->count(), 1);
    }

    // The module filter box empties the tables for a module without
    // acquisition channels and fills them again.
    void moduleFilter()
    {
        ChannelsTab t;
        // Channel 3 of module b becomes a phase trigger, so the trigger table has one row when all
        // modules are shown.
        acq(t.b, 3)->setType(XwMeas::ZvAcqChannelTypes::phaseTrigger());
        QVERIFY(t.activate());
        const auto rows = [&t] {
            return QList<int>{t.view(GeneralPage)->model()->rowCount(), t.view(PhaseTriggerPage)->model()->rowCount(),
                              t.view(TransducerPage)->model()->rowCount()};
        };
        // Unfiltered: 4 + 4 channels from a and b, one trigger, and nothing from the relay module.
        QCOMPARE(rows(), (QList<int>{8, 1, 8}));
        // Down moves from the "all modules" entry (no device) to module a, which has no trigger
        // channel.
        QTest::keyClick(t.box, Qt::Key_Down);
        QCOMPARE(t.box->selection()->device(), t.a);
        QCOMPARE(rows(), (QList<int>{4, 0, 4}));
        QTest::keyClick(t.box, Qt::Key_Down);
        QCOMPARE(rows(), (QList<int>{4, 1, 4}));
        // The first Transducer cell names the module by its address.
        QVERIFY(t.cell(TransducerPage, 0, 0).endsWith(QStringLiteral("(IP: 10.0.0.2)")));
        QTest::keyClick(t.box, Qt::Key_Down);
        QCOMPARE(t.box->selection()->device(), t.relays);
        QCOMPARE(rows(), (QList<int>{0, 0, 0}));
        // Home goes back to the "all modules" entry, whose device is nullptr.
        QTest::keyClick(t.box, Qt::Key_Home);
        QCOMPARE(t.box->selection()->device(), nullptr);
        QCOMPARE(rows(), (QList<int>{8, 1, 8}));
    }

    // The page and a column widened with the mouse are there again when the
    // tab is built anew, also once it has its document.
    void uiStateSurvivesRebuild()
    {
        ChannelsTab t;
        QVERIFY(t.activate());
        t.showPage(TransducerPage);
        QHeaderView *header = t.view(TransducerPage)->horizontalHeader();
        // The x position just inside the right edge of section 2, where the header's resize handle
        // is. Dragging it 60 px gives the width of 260 checked below.
        const int edge = header->sectionViewportPosition(2) + header->sectionSize(2) - 1;
        const int y = header->height() / 2;
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(edge, y));
        QTest::mouseMove(header->viewport(), QPoint(edge + 60, y));
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(edge + 60, y));
        QCOMPARE(header->sectionSize(2), 260);

        // Building the tab again must bring back the page and column width from the stored UI
        // state.
        t.build();
        QCOMPARE(t.tab->tabs()->currentIndex(), int(TransducerPage));
        QCOMPARE(t.view(TransducerPage)->horizontalHeader()->sectionSize(2), 260);
        // The Type column was not touched, so it keeps its built-in 180.
        QCOMPARE(t.view(GeneralPage)->horizontalHeader()->sectionSize(GType), 180);
        QCOMPARE(t.view(TransducerPage)->model()->rowCount(), 8);
        // Focus given to the tab passes through the focus proxies to the current page's table.
        t.tab->setFocus();
        QCOMPARE(QApplication::focusWidget(), t.view(TransducerPage));
    }

    // Tab titles and column headers follow a change of language.
    void retranslated()
    {
        ChannelsTab t;
        QAbstractItemModel *general = t.view(GeneralPage)->model();
        // Records header changes, to check that the headers are refreshed across every column.
        QSignalSpy headers(general, &QAbstractItemModel::headerDataChanged);
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // Delivers the language-change events now, so the checks below see the translated text
        // right away.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(t.tab->tabs()->tabText(PhaseTriggerPage), QStringLiteral("<Phase Trigger>"));
        QCOMPARE(general->headerData(GEn, Qt::Horizontal).toString(), QStringLiteral("<En>"));
        QVERIFY(!headers.isEmpty());
        QCOMPARE(headers.last().at(0).value<Qt::Orientation>(), Qt::Horizontal);
        // The last change reaches the final column, so the whole horizontal header was refreshed.
        QCOMPARE(headers.last().at(2).toInt(), general->columnCount() - 1);
        QCoreApplication::removeTranslator(&translator);
        // After the translator is removed, the plain titles come back.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(t.tab->tabs()->tabText(PhaseTriggerPage), QStringLiteral("Phase Trigger"));
    }

    // The channel picker: a module box above a read-only table.
    void selectionWidget()
    {
        HLConfig doc;
        HLConfigDevice *a = addModule(doc, QStringLiteral("10.0.0.1"));
        HLConfigDevice *b = addModule(doc, QStringLiteral("10.0.0.2"));
        ZvAcqChannelSelectionWidget picker;
        QSignalSpy selected(&picker, &ZvAcqChannelSelectionWidget::selectionChanged);
        // Opens the picker with module b already chosen, so the table shows b's 4 channels.
        picker.setDocument(&doc, b);
        picker.resize(900, 400);
        picker.show();
        QVERIFY(QTest::qWaitForWindowActive(&picker));
        QCOMPARE(picker.deviceBox()->objectName(), QStringLiteral("devSel"));
        QCOMPARE(picker.deviceBox()->currentText(), b->displayName());
        TableParamsView *view = picker.view();
        QCOMPARE(view->objectName(), QStringLiteral("channelsView"));
        QCOMPARE(view->model()->rowCount(), 4);

        // Clicking a cell in row 2 selects that channel, and selectionChanged is emitted exactly
        // once.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(2, 2)).center());
        QCOMPARE(picker.selectedChannel(), acqChannel(b, 2));
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.last().at(0).value<HLConfigChannelZvAcq *>(), acqChannel(b, 2));
        // The picker is read-only, so F2 opens no editor.
        QTest::keyClick(view, Qt::Key_F2);
        QVERIFY(!editorOf(view));

        // Module a's channel is not in b's filtered table, so the selection becomes nullptr and
        // that is emitted.
        picker.selectChannel(acqChannel(a, 0));
        QCOMPARE(picker.selectedChannel(), nullptr);
        QCOMPARE(selected.last().at(0).value<HLConfigChannelZvAcq *>(), nullptr);
        // Home shows all modules (8 rows); after that, selecting module a's channel works.
        QTest::keyClick(picker.deviceBox(), Qt::Key_Home);
        QCOMPARE(view->model()->rowCount(), 8);
        picker.selectChannel(acqChannel(a, 0));
        QCOMPARE(picker.selectedChannel(), acqChannel(a, 0));
        QCOMPARE(selected.last().at(0).value<HLConfigChannelZvAcq *>(), acqChannel(a, 0));
        // The whole row of the chosen channel is selected: four indexes.
        QCOMPARE(view->selectionModel()->selectedIndexes().size(), 4);
    }
};

// Creates the application object, runs every private slot, and the moc include provides the
// Q_OBJECT code for this file's class.
QTEST_MAIN(tst_ZvAcqChannelsConfigWidget)
#include "tst_zvacqchannelsconfigwidget.moc"
