/*
 * GUI tests for the measurement editor tab, driven by synthetic mouse clicks and key presses on a
 * shown window. Each test builds a MeasTab: the module filter box above a ZvMeasConfigWidget, over
 * a document of two acquisition modules with an undo tracker. Edits go through the table editors,
 * the setpoint dialog opened with F2, and the add and remove actions, whose modal dialogs and
 * message boxes a ModalDriver answers. After an edit a test checks the tracker's count and
 * compares saveToBytes snapshots through undo and redo, which must match exactly.
 */
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QTranslator>
#include <QVBoxLayout>

#include "editors/zvacqchannelselectionwidget.h"
#include "editors/zvdevicefilterbox.h"
#include "editors/zvdevicefilterselection.h"
#include "editors/zvmeaschannelselectiondialog.h"
#include "editors/zvmeaschannelselectionwidget.h"
#include "editors/zvmeasconfigaddctl.h"
#include "editors/zvmeasconfigadddialog.h"
#include "editors/zvmeasconfiggeneralmodel.h"
#include "editors/zvmeasconfiggeneralviewwidget.h"
#include "editors/zvmeasconfigsetpointdialog.h"
#include "editors/zvmeasconfigsetpointsmodel.h"
#include "editors/zvmeasconfigsetpointsviewwidget.h"
#include "editors/zvmeasconfigwidget.h"
#include "hlconfig/hlconfigchannelzvrefmeas.h"
#include "hlconfig/hlconfigchannelzvrefsctl.h"
#include "hlconfig/hlconfigdevicezv.h"
#include "measfixture.h"
#include "uikit/hlnumberedit.h"
#include "modaldriver.h"
#include "uikit/hluistatesettings.h"
#include "uikit/tableparamsview.h"
#include "xwmeas/zvconfigrefmeas.h"
#include "xwmeas/zveventconfig.h"
#include "xwmeas/zveventsconfig.h"
#include "xwmeas/zvlogicelementconfigmeascond.h"
#include "xwmeas/zvlogicscheme.h"
#include "xwmeas/zvmeasfilterconfig.h"
#include "xwmeas/zvmeastype.h"
#include "xwmeas/zvconfighystval.h"
#include "xwmeas/zvsetpointconfig.h"

using namespace EditorsFixture;
using namespace MeasFixture;
using General = ZvMeasConfigGeneralModel;
using Setpoints = ZvMeasConfigSetpointsModel;

namespace {

// The values double as indexes into the widget's tab bar: General is tab 0 and Setpoints tab 1.
enum Page { GeneralPage, SetpointsPage };

// Cell navigation as a person does it: a click on the row's "Channel"
// cell, then the arrow keys.
void go(QAbstractItemView *view, int row, int column)
{
    // The click always lands on column 1, and column - 1 Right presses follow: column 4 takes 3
    // presses, while columns 0 and 1 take none and stay on column 1.
    const QModelIndex start = view->model()->index(row, 1);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(start).center());
    for (int at = 1; at < column; ++at)
        QTest::keyClick(view, Qt::Key_Right);
}

QWidget *editorOf(const QAbstractItemView *view)
{
    // The open cell editor is the focus widget whose parent is the view's viewport; once editing
    // closes this returns null, which callers poll for.
    QWidget *focus = QApplication::focusWidget();
    return focus && focus->parentWidget() == view->viewport() ? focus : nullptr;
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    // Keys go to whatever holds focus, so they reach an open editor or dialog without a pointer to
    // it.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

void typeInto(HLNumberEdit *box, const QString &text)
{
    box->setFocus();
    // Selecting all first makes the typed text replace the old value instead of adding to it.
    box->selectAll();
    QTest::keyClicks(box, text);
}

void typeInto(HLNumberEdit *box, double value)
{
    // QString::number writes the shortest form: 0.5 gives "0.5", 8 gives "8", 150000 gives
    // "150000".
    typeInto(box, QString::number(value));
}

void clickOk(QDialog *dialog)
{
    QPushButton *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    // A missing or disabled OK fails the test here, since a click on a disabled button would
    // silently do nothing.
    QVERIFY(ok && ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
}

// The "Measurements" tab under the main window's module filter box, over a
// document of two acquisition modules, with its undo history.
// Marks every text it translates.
class MarkingTranslator : public QTranslator
{
public:
    // Reporting non-empty makes the application consult this translator, and every source text
    // comes back in angle brackets: "Setpoints" becomes "<Setpoints>".
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText));
    }
};

// Test harness around one tab. The members below are initialised in declaration order before the
// constructor body runs, so doc exists before the modules, and the tracker attaches only after
// both modules are in. Members are destroyed in reverse order, so the window, with the box and tab
// it owns, goes before doc.
class MeasTab
{
public:
    MeasTab()
    {
        auto *layout = new QVBoxLayout(&window);
        // addWidget reparents box and tab onto window, which then owns and deletes them.
        layout->addWidget(box);
        // The box needs the devices controller before the tab takes box->selection(), so both
        // tables filter by this box.
        box->setDevicesCtl(doc.devicesCtl());
        layout->addWidget(tab);
        tab->setConfig(&doc, box->selection());
        window.resize(1400, 600);
        window.show();
    }
    // The destructor body runs before the members are destroyed, so the tracker lets go of doc
    // while doc still exists.
    ~MeasTab() { history->attach(nullptr); }

    // Window activation is needed before any key click or focus-based helper works.
    bool activate() { return QTest::qWaitForWindowActive(&window); }

    TableParamsView *view(Page page) const
    {
        // Each tab page holds its table under the object name "measView".
        return tab->tabs()->widget(page)->findChild<TableParamsView *>(QStringLiteral("measView"));
    }
    ZvMeasConfigAddCtl *addCtl(Page page) const
    {
        return page == GeneralPage ? tab->generalView()->addCtl() : tab->setpointsView()->addCtl();
    }
    void showPage(Page page) { tab->tabs()->setCurrentIndex(page); }
    QString cell(Page page, int row, int column) const
    {
        return view(page)->model()->index(row, column).data().toString();
    }
    QWidget *edit(Page page, int row, int column)
    {
        go(view(page), row, column);
        QTest::keyClick(view(page), Qt::Key_F2);
        // The result is null if F2 opened no editor, for example on a read-only cell.
        return editorOf(view(page));
    }
    // Opens the setpoint dialog of a cell with F2.
    ZvMeasConfigSetpointDialog *editSetpoint(int row, int column)
    {
        showPage(SetpointsPage);
        go(view(SetpointsPage), row, column);
        QTest::keyClick(view(SetpointsPage), Qt::Key_F2);
        // The dialog must open without blocking; otherwise this line would not run until it
        // closed.
        auto *dialog = qobject_cast<ZvMeasConfigSetpointDialog *>(QApplication::activeModalWidget());
        // The result is null if no setpoint dialog appeared or it never became active.
        return dialog && QTest::qWaitForWindowActive(dialog) ? dialog : nullptr;
    }
    // Selects rows with Ctrl+click in the General table.
    void selectRows(const QList<int> &rows)
    {
        TableParamsView *v = view(GeneralPage);
        v->setFocus();
        // The old selection is cleared first, so only the listed rows end up selected, each added
        // by a Ctrl+click on its column 1 cell.
        v->clearSelection();
        for (int row : rows)
            QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              v->visualRect(v->model()->index(row, 1)).center());
    }

    HLConfig doc;
    HLConfigDevice *a = addModule(doc, QStringLiteral("10.0.0.1"));
    HLConfigDevice *b = addModule(doc, QStringLiteral("10.0.0.2"));
    // Attached after both modules exist, so adding them is not in the history.
    HLConfigModificationTracker *history = attachHistory(doc);
    QWidget window;
    ZvDeviceFilterBox *box = new ZvDeviceFilterBox;
    ZvMeasConfigWidget *tab = new ZvMeasConfigWidget;
};

} // namespace

class tst_ZvMeasConfigWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Norvel"));
        QCoreApplication::setApplicationName(QStringLiteral("ZV Configurator"));
        QLocale::setDefault(QLocale::c());
    }

    void init() { HLUiStateSettings::instance()->remove(QString()); }

    void layout()
    {
        MeasTab t;
        QCOMPARE(t.tab->tabs()->currentIndex(), int(GeneralPage));
        QCOMPARE(t.tab->tabs()->tabText(GeneralPage), QStringLiteral("General"));
        QCOMPARE(t.tab->tabs()->tabText(SetpointsPage), QStringLiteral("Setpoints"));
        for (Page page : {GeneralPage, SetpointsPage}) {
            TableParamsView *view = t.view(page);
            QVERIFY(view);
            QVERIFY(view->alternatingRowColors());
            QVERIFY(view->horizontalHeader()->stretchLastSection());
            QVERIFY(view->verticalHeader()->isHidden());
            QCOMPARE(t.tab->tabs()->widget(page)->focusProxy(), view);
            // Two acquisition modules at 8 measurements each give 16 rows.
            QCOMPARE(view->model()->rowCount(), 16);
            // Copy, add and remove.
            QVERIFY(view->actions().size() >= 1);
            auto *bar = t.tab->tabs()->widget(page)->findChild<QToolBar *>(QStringLiteral("sideToolBar"));
            QVERIFY(bar);
            // The side tool bar holds exactly add and remove, in that order.
            QCOMPARE(bar->actions(), (QList<QAction *>{t.addCtl(page)->addAction(), t.addCtl(page)->removeAction()}));
            QCOMPARE(t.addCtl(page)->addAction()->text(), QStringLiteral("Add measurement..."));
            QVERIFY(t.addCtl(page)->addAction()->isEnabled());
            // Remove stays disabled while nothing is selected.
            QVERIFY(!t.addCtl(page)->removeAction()->isEnabled());
        }
        QCOMPARE(t.view(SetpointsPage)->horizontalHeader()->sectionSize(Setpoints::AlertColumn), 350);
        // The main window's filter narrows both tables.
        t.box->selection()->setDevice(t.b);
        QCOMPARE(t.view(GeneralPage)->model()->rowCount(), 8);
        QCOMPARE(t.view(SetpointsPage)->model()->rowCount(), 8);
    }

    // Tab titles, column headers and the side tool bar follow a change of language.
    void retranslated()
    {
        MeasTab t;
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // The change-of-language events waiting in the queue are delivered now, so the checks see
        // the new texts without running an event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(t.tab->tabs()->tabText(SetpointsPage), QStringLiteral("<Setpoints>"));
        // The model's header data follows the language too, not only the tab bar.
        QCOMPARE(t.view(GeneralPage)->model()->headerData(General::HighPassColumn, Qt::Horizontal).toString(),
                 QStringLiteral("<High Pass>"));
        QCOMPARE(t.addCtl(SetpointsPage)->removeAction()->text(), QStringLiteral("<Remove measurements>"));
        QCoreApplication::removeTranslator(&translator);
        // Removing the translator and delivering again must bring back the plain texts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(t.tab->tabs()->tabText(SetpointsPage), QStringLiteral("Setpoints"));
        QCOMPARE(t.addCtl(SetpointsPage)->removeAction()->text(), QStringLiteral("Remove measurements"));
    }

    void customNameTypedUndoneAndRedone()
    {
        MeasTab t;
        QVERIFY(t.activate());
        const QByteArray saved = t.doc.saveToBytes();
        // The Custom name cell opens a line editor.
        QVERIFY(qobject_cast<QLineEdit *>(t.edit(GeneralPage, 1, General::CustomNameColumn)));
        // Ctrl+A selects the old name so the typed text replaces it.
        press(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Bearing DE"));
        press(Qt::Key_Return);
        // The test polls until the editor closes, since the commit on Return need not be finished
        // when the key event returns.
        QTRY_VERIFY(!editorOf(t.view(GeneralPage)));
        QCOMPARE(meas(t.a, 0, 1)->customName(), QStringLiteral("Bearing DE"));
        // Both pages read the same document, so the Setpoints table's Measurement column shows the
        // new name for the same row at once.
        QCOMPARE(t.cell(SetpointsPage, 1, Setpoints::MeasurementColumn), QStringLiteral("Bearing DE"));
        QCOMPARE(t.history->count(), 1);
        const QByteArray edited = t.doc.saveToBytes();
        QVERIFY(t.history->undo());
        QCOMPARE(t.doc.saveToBytes(), saved);
        QVERIFY(t.history->redo());
        QCOMPARE(t.doc.saveToBytes(), edited);
    }

    // Typed in the table, each frequency pulls the other filter along, and
    // one undo takes both back.
    void filterCouplingTyped_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<double>("otherBefore");
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("highPass");
        QTest::addColumn<double>("lowPass");
        // As in the model test: high pass 5 against a low pass of 10000 pulls the low pass to
        // 5000.
        QTest::newRow("high pass") << int(General::HighPassColumn) << 10000.0 << 5.0 << 5.0 << 5000.0;
        // Low pass 10000 against a high pass of 2 pulls the high pass up to 10.
        QTest::newRow("low pass") << int(General::LowPassColumn) << 2.0 << 10000.0 << 10.0 << 10000.0;
    }
    void filterCouplingTyped()
    {
        QFETCH(int, column);
        QFETCH(double, otherBefore);
        QFETCH(double, typed);
        MeasTab t;
        XwMeas::ZvMeasConfig *accel = meas(t.a, 0, 0);
        (column == General::HighPassColumn ? accel->lowPass() : accel->highPass())->setFrequency(otherBefore);
        QVERIFY(t.activate());
        const QByteArray saved = t.doc.saveToBytes();
        // Filter cells open a number edit, not a plain line edit.
        QVERIFY(qobject_cast<HLNumberEdit *>(t.edit(GeneralPage, 0, column)));
        press(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QString::number(typed));
        press(Qt::Key_Return);
        QTRY_VERIFY(!editorOf(t.view(GeneralPage)));
        QTEST(accel->highPass()->frequency(), "highPass");
        QTEST(accel->lowPass()->frequency(), "lowPass");
        QCOMPARE(t.history->count(), 1);
        const QByteArray edited = t.doc.saveToBytes();
        QVERIFY(t.history->undo());
        QCOMPARE(t.doc.saveToBytes(), saved);
        QVERIFY(t.history->redo());
        QCOMPARE(t.doc.saveToBytes(), edited);
    }

    void outOfBandSetInTheDialog()
    {
        MeasTab t;
        QVERIFY(t.activate());
        const QByteArray saved = t.doc.saveToBytes();
        ZvMeasConfigSetpointDialog *dialog = t.editSetpoint(0, Setpoints::AlertColumn);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Setpoint configuration"));
        QCOMPARE(dialog->conditionBox()->currentText(), QStringLiteral("Disabled"));
        QVERIFY(!dialog->upperLevelBox()->isEnabled());
        QVERIFY(!dialog->underLevelBox()->isEnabled());
        // Out of Band is reached with Down presses from Disabled, which the checks above show is
        // the starting entry; the guard ensures at least one press.
        const int outOfBand = dialog->conditionBox()->findText(QStringLiteral("Out of Band"));
        QVERIFY(outOfBand > 0);
        for (int i = 0; i < outOfBand; ++i)
            QTest::keyClick(dialog->conditionBox(), Qt::Key_Down);
        QCOMPARE(dialog->conditionBox()->currentIndex(), outOfBand);
        QVERIFY(dialog->upperLevelBox()->isEnabled());
        QVERIFY(dialog->underHysteresisBox()->isEnabled());
        // The values 2, 0.5, 8 and 0 match the model test, so the cell must show the same text.
        typeInto(dialog->underLevelBox(), 2);
        typeInto(dialog->underHysteresisBox(), 0.5);
        typeInto(dialog->upperLevelBox(), 8);
        typeInto(dialog->upperHysteresisBox(), 0);
        clickOk(dialog);
        // The test polls because the write happens after the dialog closes.
        QTRY_COMPARE(t.cell(SetpointsPage, 0, Setpoints::AlertColumn), QStringLiteral("x < 2±0.5/2 or x > 8"));
        QCOMPARE(t.history->count(), 1);
        const QByteArray edited = t.doc.saveToBytes();
        QVERIFY(t.history->undo());
        QCOMPARE(t.doc.saveToBytes(), saved);
        // Undo must also refresh the table cell, not just the document.
        QCOMPARE(t.cell(SetpointsPage, 0, Setpoints::AlertColumn), QStringLiteral("Disabled"));
        QVERIFY(t.history->redo());
        QCOMPARE(t.doc.saveToBytes(), edited);
    }

    // A band whose under level is not below its upper level, or a used
    // value out of range, keeps OK (and Return) from taking the setpoint;
    // the dialog says why, the typed text stays, and the document keeps
    // what it had. Putting it right enables OK again.
    void setpointContradictionKeepsOkDisabled_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("under");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("fixUnder");

        const QString order = QStringLiteral("The under level must be below the upper level.");
        // Each row's fix value puts the under level below the upper one: 1 < 2, 4 < 5, 2 < 3.
        QTest::newRow("out of band, under above upper") << "Out of Band" << "8" << "2" << order << "1";
        QTest::newRow("out of band, under at upper") << "Out of Band" << "5" << "5" << order << "4";
        QTest::newRow("in band, under above upper") << "In Band" << "9" << "3" << order << "2";
        // Only the prefix is fixed, since the allowed range follows it in the message.
        QTest::newRow("under out of range") << "Below" << "10000000" << "3" << "Under level: Allowed: " << "2";
    }

    void setpointContradictionKeepsOkDisabled()
    {
        QFETCH(QString, condition);
        QFETCH(QString, under);
        QFETCH(QString, upper);
        QFETCH(QString, reason);
        QFETCH(QString, fixUnder);
        MeasTab t;
        QVERIFY(t.activate());
        const QByteArray saved = t.doc.saveToBytes();
        ZvMeasConfigSetpointDialog *dialog = t.editSetpoint(0, Setpoints::AlertColumn);
        QVERIFY(dialog);
        const int wanted = dialog->conditionBox()->findText(condition);
        QVERIFY(wanted > 0);
        // The loop counts from the current entry, so the rows work whatever condition the dialog
        // starts on.
        for (int i = dialog->conditionBox()->currentIndex(); i < wanted; ++i)
            QTest::keyClick(dialog->conditionBox(), Qt::Key_Down);
        QCOMPARE(dialog->conditionBox()->currentIndex(), wanted);
        // With Below the upper level box is disabled, so typing into it is skipped.
        if (dialog->upperLevelBox()->isEnabled())
            typeInto(dialog->upperLevelBox(), upper);
        typeInto(dialog->underLevelBox(), under);
        // The invalid text stays as typed; the box does not correct it.
        QCOMPARE(dialog->underLevelBox()->text(), under);

        QPushButton *ok = dialog->buttonBox()->button(QDialogButtonBox::Ok);
        QVERIFY(!ok->isEnabled());
        QVERIFY(dialog->problemLabel()->isVisible());
        QVERIFY2(dialog->problemLabel()->text().startsWith(reason), qPrintable(dialog->problemLabel()->text()));
        QCOMPARE(dialog->problem(), dialog->problemLabel()->text());
        // Neither Return nor the OK click may close the dialog; processEvents delivers anything
        // either of them queued before the checks.
        QTest::keyClick(dialog->underLevelBox(), Qt::Key_Return);
        QTest::mouseClick(ok, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(dialog->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget *>(dialog));
        QCOMPARE(t.doc.saveToBytes(), saved);
        // Nothing was written, so the history stays empty.
        QCOMPARE(t.history->count(), 0);

        typeInto(dialog->underLevelBox(), fixUnder);
        QVERIFY(ok->isEnabled());
        QVERIFY(dialog->problemLabel()->isHidden());
        QVERIFY(dialog->problem().isEmpty());
        // Cancel after the fix must still leave the document as saved.
        QTest::mouseClick(dialog->buttonBox()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(t.doc.saveToBytes(), saved);
    }

    // OK on an untouched dialog and Cancel after changes both leave the
    // document and the history as they were, also for values the spin
    // boxes would round.
    void untouchedOkAndCancelChangeNothing_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("ok untouched") << false;
        QTest::newRow("cancel") << true;
    }
    void untouchedOkAndCancelChangeNothing()
    {
        QFETCH(bool, cancel);
        MeasTab t;
        // The value has more digits than the dialog's boxes keep, so writing back what the boxes
        // show would alter it.
        meas(t.a, 0, 1)->danger()->upper()->setValue(1.23456789);
        QVERIFY(t.activate());
        const QByteArray saved = t.doc.saveToBytes();
        ZvMeasConfigSetpointDialog *dialog = t.editSetpoint(1, Setpoints::DangerColumn);
        QVERIFY(dialog);
        if (cancel) {
            // One Down changes the condition, so Cancel has a real change to throw away.
            QTest::keyClick(dialog->conditionBox(), Qt::Key_Down);
            QTest::mouseClick(dialog->buttonBox()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        } else {
            clickOk(dialog);
        }
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(t.doc.saveToBytes(), saved);
        QCOMPARE(t.history->count(), 0);
    }

    // A rotational speed takes whole numbers up to 999999.
    void rotationalSpeedSetpointKeepsItsValue()
    {
        MeasTab t;
        // Making channel 3 a phase trigger turns its measurement 0 into a rotational speed.
        makePhaseTrigger(t.a, 3);
        QVERIFY(t.activate());
        const int row = t.tab->setpointsView()->model()->measRow(measChannel(t.a, 3, 0));
        QVERIFY(row >= 0);
        ZvMeasConfigSetpointDialog *dialog = t.editSetpoint(row, Setpoints::DangerColumn);
        QVERIFY(dialog);
        QCOMPARE(dialog->upperLevelBox()->maximum(), 999999.0);
        QCOMPARE(dialog->upperLevelBox()->decimals(), 0);
        QTest::keyClick(dialog->conditionBox(), Qt::Key_Down); // Above
        // A whole number within 999999 must be stored exactly, with no rounding.
        typeInto(dialog->upperLevelBox(), 150000);
        clickOk(dialog);
        QTRY_COMPARE(t.cell(SetpointsPage, row, Setpoints::DangerColumn), QStringLiteral("x > 150000"));
        QCOMPARE(meas(t.a, 3, 0)->danger()->upper()->value(), 150000.0);
    }

    // The add dialog starts on the selected measurement's channel; a
    // displacement added to channel 2 becomes the selected row.
    void displacementAddedToChannel2()
    {
        MeasTab t;
        QVERIFY(t.activate());
        const QByteArray saved = t.doc.saveToBytes();
        // Row 2 is channel 1, measurement 0 of module a, and the dialog shows its channel number
        // 1.
        t.selectRows({2});
        ModalDriver driver;
        // The expectation is registered before trigger(), because the dialog runs modally inside
        // it and the lambda answers it there.
        driver.expect("ZvMeasConfigAddDialog", [](QWidget *w) {
            auto *dialog = static_cast<ZvMeasConfigAddDialog *>(w);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("New measurement addition"));
            QCOMPARE(dialog->selectedChannel()->channelNumber(), 1);
            // OK stays disabled until a type is chosen.
            QVERIFY(!dialog->buttonBox()->button(QDialogButtonBox::Ok)->isEnabled());
            TableParamsView *types = dialog->typeView();
            QCOMPARE(types->model()->rowCount(), 4);
            QCOMPARE(types->model()->index(2, 0).data().toString(), QStringLiteral("Displacement"));
            QTest::mouseClick(types->viewport(), Qt::LeftButton, {}, types->visualRect(types->model()->index(2, 0)).center());
            clickOk(dialog);
        });
        t.addCtl(GeneralPage)->addAction()->trigger();
        QVERIFY(driver.done());
        // The new displacement becomes measurement 2 of channel 1.
        QCOMPARE(meas(t.a, 1, 2)->type(), XwMeas::ZvMeasTypes::vibroDisp());
        TableParamsView *view = t.view(GeneralPage);
        QCOMPARE(view->model()->rowCount(), 17);
        QCOMPARE(view->selectionModel()->selectedRows().size(), 1);
        // The new row 4 comes right after channel 1's rows 2 and 3, and it is the only selected
        // row.
        QCOMPARE(view->selectionModel()->selectedRows().first().row(), 4);
        QCOMPARE(t.cell(GeneralPage, 4, General::TypeColumn), QStringLiteral("Displacement"));
        QCOMPARE(t.history->count(), 1);
        const QByteArray added = t.doc.saveToBytes();
        QVERIFY(t.history->undo());
        QCOMPARE(t.doc.saveToBytes(), saved);
        QCOMPARE(view->model()->rowCount(), 16);
        QVERIFY(t.history->redo());
        QCOMPARE(t.doc.saveToBytes(), added);
    }

    // Three measurements, one of them the target of a measurement condition
    // in another module: the question gives the count and the lost
    // reference; No keeps everything, Yes removes the three and unbinds the
    // condition in one modification, which Undo takes back whole.
    void threeMeasurementsRemoved_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void threeMeasurementsRemoved()
    {
        QFETCH(bool, yes);
        MeasTab t;
        XwMeas::ZvEventConfig *event = zv(t.b)->events()->addEvent();
        auto *cond = qobject_cast<XwMeas::ZvLogicElementConfigMeasCond *>(
            event->scheme()->insertAtBase(XwMeas::ZvLogicElementConfigMeasCond::type()));
        QVERIFY(cond);
        auto refOf = [&] {
            return qobject_cast<HLConfigChannelZvRefMeas *>(t.b->zvObject()->refsCtl()->refFor(cond->measRef()));
        };
        HLConfigChannelZvMeas *target = measChannel(t.a, 1, 0);
        // The condition in module b points at channel 1, measurement 0 of a, which is row 2, one
        // of the rows removed below.
        QVERIFY(refOf()->bindTo(target));
        QVERIFY(t.activate());
        const QByteArray saved = t.doc.saveToBytes();

        // Rows 0, 2 and 5 take one measurement each from channels 0, 1 and 2, so each channel
        // keeps one.
        t.selectRows({0, 2, 5});
        QVERIFY(t.addCtl(GeneralPage)->removeAction()->isEnabled());
        ModalDriver driver;
        // The driver answers the confirmation box with the button chosen by the data row.
        driver.expectBox(yes ? QMessageBox::Yes : QMessageBox::No);
        t.addCtl(GeneralPage)->removeAction()->trigger();
        QVERIFY(driver.done());
        QCOMPARE(driver.titles(), QStringList{QStringLiteral("Measurements removal")});
        QVERIFY(driver.boxes().first().startsWith(
            QStringLiteral("Remove all selected measurements (total 3) from current configuration?")));
        // The question also names the condition whose reference would be lost.
        QVERIFY(driver.boxes().first().contains(QStringLiteral("1 measurement condition")));
        if (!yes) {
            QCOMPARE(t.doc.saveToBytes(), saved);
            QCOMPARE(t.history->count(), 0);
            return;
        }
        // 16 - 3 leaves 13 rows.
        QCOMPARE(t.view(GeneralPage)->model()->rowCount(), 13);
        QCOMPARE(AcqChannelsFixture::acq(t.a, 0)->measurements().size(), 1);
        QCOMPARE(AcqChannelsFixture::acq(t.a, 1)->measurements().size(), 1);
        QCOMPARE(AcqChannelsFixture::acq(t.a, 2)->measurements().size(), 1);
        // The condition's reference is unbound in the same modification as the removals.
        QVERIFY(!cond->measRef()->isValid());
        QCOMPARE(t.history->count(), 1);
        const QByteArray removed = t.doc.saveToBytes();
        QVERIFY(t.history->undo());
        QCOMPARE(t.doc.saveToBytes(), saved);
        QCOMPARE(t.view(GeneralPage)->model()->rowCount(), 16);
        // The undo reloads the modules: look the condition up again.
        auto *restored = qobject_cast<XwMeas::ZvLogicElementConfigMeasCond *>(
            zv(t.b)->events()->events().first()->scheme()->baseElement());
        QVERIFY(restored);
        auto *ref = qobject_cast<HLConfigChannelZvRefMeas *>(t.b->zvObject()->refsCtl()->refFor(restored->measRef()));
        // After undo the restored reference points at the same channel again.
        QCOMPARE(ref->channel(), measChannel(t.a, 1, 0));
        QVERIFY(t.history->redo());
        QCOMPARE(t.doc.saveToBytes(), removed);
    }

    // A condition of module B on module A's velocity, which follows when
    // the acceleration before it goes: the undo puts B back too, exactly.
    void removalUndoRestoresFollowerOfAnotherModule()
    {
        MeasTab t;
        XwMeas::ZvEventConfig *event = zv(t.b)->events()->addEvent();
        auto *cond = qobject_cast<XwMeas::ZvLogicElementConfigMeasCond *>(
            event->scheme()->insertAtBase(XwMeas::ZvLogicElementConfigMeasCond::type()));
        QVERIFY(cond);
        auto *ref = qobject_cast<HLConfigChannelZvRefMeas *>(t.b->zvObject()->refsCtl()->refFor(cond->measRef()));
        QVERIFY(ref->bindTo(measChannel(t.a, 0, 1)));
        QVERIFY(t.activate());
        const QByteArray saved = t.doc.saveToBytes();

        t.selectRows({0});
        ModalDriver driver;
        driver.expectBox(QMessageBox::Yes);
        t.addCtl(GeneralPage)->removeAction()->trigger();
        QVERIFY(driver.done());
        // Removing row 0 shifts the velocity from measurement 1 to measurement 0, and the
        // condition follows it and stays valid.
        QCOMPARE(cond->measRef()->measNum(), 0);
        QVERIFY(cond->measRef()->isValid());
        QCOMPARE(t.history->count(), 1);
        const QByteArray removed = t.doc.saveToBytes();
        // Two rounds show that undo and redo can be repeated and stay exact.
        for (int round = 0; round < 2; ++round) {
            QVERIFY(t.history->undo());
            QCOMPARE(t.doc.saveToBytes(), saved);
            QVERIFY(t.history->redo());
            QCOMPARE(t.doc.saveToBytes(), removed);
        }
    }

    // The selection dialog starts on the local module with the current
    // measurement selected; a module without measurements offers nothing.
    void measurementSelectionDialog()
    {
        HLConfig doc;
        HLConfigDevice *a = addModule(doc, QStringLiteral("10.0.0.1"));
        HLConfigDevice *relays = addModule(doc, QStringLiteral("10.0.0.2"), relayModule());
        {
            // The inner scope destroys this dialog before the second one is built.
            ZvMeasChannelSelectionDialog dialog(nullptr, &doc, measChannel(a, 2, 1), a);
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Measurement Selection"));
            QCOMPARE(dialog.selectedChannel(), measChannel(a, 2, 1));
            QVERIFY(dialog.buttonBox()->button(QDialogButtonBox::Ok)->isEnabled());
            TableParamsView *view = dialog.selectionWidget()->view();
            // Only module a's 8 measurements are listed; the relay module has none.
            QCOMPARE(view->model()->rowCount(), 8);
            // The module passed as the local one is shown with a "<Local>: " prefix.
            QVERIFY(view->model()->index(0, 0).data().toString().startsWith(QStringLiteral("<Local>: ")));
            // Row 5 is channel 2, measurement 1, the channel the dialog was opened on.
            QCOMPARE(view->model()->index(5, 2).data().toString(), meas(a, 2, 1)->displayName());
        }
        // With the relay module as the local one, nothing is listed, the given channel is not
        // selected, and OK stays disabled.
        ZvMeasChannelSelectionDialog dialog(nullptr, &doc, measChannel(a, 0, 0), relays);
        QCOMPARE(dialog.selectionWidget()->view()->model()->rowCount(), 0);
        QVERIFY(!dialog.selectedChannel());
        QVERIFY(!dialog.buttonBox()->button(QDialogButtonBox::Ok)->isEnabled());
    }
};

QTEST_MAIN(tst_ZvMeasConfigWidget)
#include "tst_zvmeasconfigwidget.moc"
