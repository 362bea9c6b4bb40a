/*
 * GUI tests of the Events tab: each test builds a document with two modules, shows the module
 * filter box and the events tab in one window, and drives them with simulated mouse clicks and
 * keys. Dialogs that the input opens are answered by ModalDriver handlers, queued in the order the
 * dialogs appear and before the input that opens them. Results are checked on the saved bytes, on
 * the module's JSON, on the drawn scheme elements and on the undo history. Schemes that a test
 * needs up front are built directly through the model with put, and the view's event is then reset
 * so it redraws.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

#include "../testenvironment.h"
#include "editors/logicopwidgetitem.h"
#include "editors/measconditionelement.h"
#include "editors/measconditionelementwidget.h"
#include "editors/schemeconnectdialog.h"
#include "editors/schemeelement.h"
#include "editors/schemeelementinput.h"
#include "editors/schemeelementoutput.h"
#include "editors/schemeelementpinconnection.h"
#include "editors/schemeeventrootelement.h"
#include "editors/schemeeventrootelementwidget.h"
#include "editors/zvdeviceconfigselectiondialog.h"
#include "editors/zvdevicefilterbox.h"
#include "editors/zvdevicefilterselection.h"
#include "editors/zveventconfiglogicalschemeview.h"
#include "editors/zveventsconfigheaderwidget.h"
#include "editors/zveventsconfigwidget.h"
#include "editors/zvmeaschannelselectiondialog.h"
#include "editors/zvmeaschannelselectionwidget.h"
#include "hlconfig/hlconfigchannelzvevent.h"
#include "hlconfig/hlconfigchannelzveventsctl.h"
#include "hlconfig/hlconfigchannelzvrefevent.h"
#include "hlconfig/hlconfigchannelzvrefmeas.h"
#include "hlconfig/hlconfigchannelzvrefsctl.h"
#include "hlconfig/hlconfigdevicezv.h"
#include "measfixture.h"
#include "modaldriver.h"
#include "uikit/hluistatesettings.h"
#include "uikit/tableparamsview.h"
#include "xwmeas/zvconfigrefevent.h"
#include "xwmeas/zvconfigrefmeas.h"
#include "xwmeas/zvdoutchannelconfig.h"
#include "xwmeas/zvdoutconfig.h"
#include "xwmeas/zveventconfig.h"
#include "xwmeas/zveventsconfig.h"
#include "xwmeas/zvlogicelementconfigmeascond.h"
#include "xwmeas/zvlogicelementtype.h"
#include "xwmeas/zvlogicscheme.h"
#include "xwmeas/zvmeascondtype.h"

using namespace EditorsFixture;
using namespace MeasFixture;
using Types = XwMeas::ZvLogicElementTypes;

namespace {

// Rows of the connect dialog.
enum Kind { And, Or, Not, MeasCond };

// The module's events as the file holds them.
QJsonArray eventsJson(const HLConfigDevice *device)
{
    // Each lookup on a missing key gives an undefined value, and toArray on that gives an empty
    // array, so a module without events yields an empty list rather than an error.
    return device->deviceConfig()->toJson()[QStringLiteral("Zv")][QStringLiteral("Events")][QStringLiteral("Events")]
        .toArray();
}

QJsonObject schemeJson(const HLConfigDevice *device, int event)
{
    // `event` is the zero-based position in the events array; the scheme comes back as a JSON
    // object.
    return eventsJson(device).at(event)[QStringLiteral("LogicScheme")].toObject();
}

QStringList elementTypes(const QJsonObject &scheme)
{
    // Types are listed in array order, and that position is the element number that the scheme's
    // Connections use (InElement/OutElement), so tests can compare both against fixed lists.
    QStringList types;
    for (const QJsonValue &element : scheme[QStringLiteral("Elements")].toArray())
        types << element[QStringLiteral("Type")].toString();
    return types;
}

void clickOk(QWidget *dialog)
{
    // Takes the first button box found in the dialog. A failed QVERIFY records the failure and
    // returns from this helper only; the calling handler goes on.
    QPushButton *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    QVERIFY(ok && ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
}

void clickRow(QAbstractItemView *view, int row)
{
    // Views take mouse input on their viewport, so the click goes to the centre of the row's
    // column-0 rectangle in viewport coordinates.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row, 0)).center());
}

// Answers the connect dialog with the kind in `row`.
ModalDriver::Handler choose(Kind kind)
{
    return [kind](QWidget *w) {
        // The handler trusts the driver to call it only for the class name it was queued under.
        auto *dialog = static_cast<SchemeConnectDialog *>(w);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Connection"));
        // The dialog must open with row 0 preselected, because the Kind value is used directly as
        // the row to click (And 0, Or 1, Not 2, MeasCond 3). The enum order must therefore match
        // the dialog's list.
        QCOMPARE(dialog->pluginView()->currentRow(), 0);
        clickRow(dialog->pluginView(), kind);
        clickOk(dialog);
    };
}

// The same from the keyboard: the arrow keys, then Enter.
ModalDriver::Handler chooseByKeys(Kind kind)
{
    return [kind](QWidget *w) {
        auto *dialog = static_cast<SchemeConnectDialog *>(w);
        // Starting from the preselected row 0, Down is pressed `kind` times, e.g. Not is two
        // presses to reach row 2, and Return accepts the dialog.
        for (int i = 0; i < kind; ++i)
            QTest::keyClick(dialog->pluginView(), Qt::Key_Down);
        QTest::keyClick(dialog->pluginView(), Qt::Key_Return);
    };
}

// Answers the measurement selection with the row's measurement, or cancels.
ModalDriver::Handler measurement(int row)
{
    return [row](QWidget *w) {
        auto *dialog = static_cast<ZvMeasChannelSelectionDialog *>(w);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Measurement Selection"));
        TableParamsView *view = dialog->selectionWidget()->view();
        // A negative row stands for cancelling: Escape closes the selection without a measurement.
        if (row < 0) {
            QTest::keyClick(view, Qt::Key_Escape);
            return;
        }
        // Home first so the count starts at row 0; row 3 is then Home followed by three Downs.
        QTest::keyClick(view, Qt::Key_Home);
        for (int i = 0; i < row; ++i)
            QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
    };
}

// The Events tab under the main window's module filter box, over modules A
// and B (four channels with two measurements each, two low-power relays),
// with the undo history.
class EventsTab
{
public:
    // Events are added to module A's model before the widgets get the document, so the tab already
    // finds them when setConfig runs. The history is attached earlier still, by the member
    // initializers.
    EventsTab(int eventsOfA = 0)
    {
        for (int i = 0; i < eventsOfA; ++i)
            zv(a)->events()->addEvent();
        // The layout reparents the box and the tab to the window, so the window's destruction
        // deletes them and they need no separate delete.
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        // The box gets the devices controller first, and the tab is bound to the box's selection
        // object, so the tab always shows the module the filter selects.
        box->setDevicesCtl(doc.devicesCtl());
        layout->addWidget(tab);
        tab->setConfig(&doc, box->selection());
        window.resize(1200, 700);
        window.show();
    }
    // The history is detached in the destructor body, which runs before any member (window,
    // widgets, doc) is destroyed.
    ~EventsTab() { history->attach(nullptr); }

    // Also after a dialog closed: the offscreen platform does not hand the
    // activation back to the window below.
    bool activate()
    {
        // Returns whether the window became active within qWaitForWindowActive's default timeout;
        // callers wrap it in QVERIFY.
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    ZvEventsConfigHeaderWidget *header() const { return tab->header(); }
    ZvEventConfigLogicalSchemeView *scheme() const { return tab->schemeView(); }
    QGraphicsView *view() const { return scheme()->graphicsView(); }
    SchemeElement *root() const { return scheme()->rootElement(); }
    // mapFromScene returns viewport coordinates, which is where the click helpers deliver their
    // events.
    QPoint at(const QPointF &scenePos) const { return view()->mapFromScene(scenePos); }

    // The element the path of inputs leads to from the root.
    SchemeElement *element(const QList<int> &path) const
    {
        // Follows input numbers from the root, e.g. {0, 1} is the element on the root's input 0,
        // then the one on that element's input 1. A missing link anywhere, or no root, yields null
        // instead of a crash.
        SchemeElement *e = root();
        for (int k : path)
            e = e ? e->inputElement(k) : nullptr;
        return e;
    }
    void clickInput(SchemeElement *e, int k)
    {
        // The click lands on the outer end of input k's pin, which is where the tab opens the
        // connect dialog.
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at(e->inputs().at(k)->outerEnd()));
    }
    // The context menu as a right click asks for it (QTest's clicks go to the
    // widget directly, past the window that turns them into menu requests).
    void contextMenuAt(SchemeElement *e, int k)
    {
        const QPoint pos = at(e->inputs().at(k)->outerEnd());
        // The event is built with both the viewport position and its global counterpart. Tests arm
        // chooseFromMenu before calling this, because the menu it opens is found only by polling.
        QContextMenuEvent request(QContextMenuEvent::Mouse, pos, view()->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(view()->viewport(), &request);
    }
    // A click into a field of an element's box.
    void clickField(SchemeElement *e, QWidget *field)
    {
        // The field's centre is mapped into the element's embedded widget, then through the proxy
        // into the scene, then into the viewport. The field must lie inside e->widget() for mapTo
        // to work.
        const QPoint inBox = field->mapTo(e->widget(), field->rect().center());
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at(e->proxy()->mapToScene(inBox)));
    }
    // Keys go to the graphics view, which passes them on to the focused scene item, including
    // widgets embedded in element boxes.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(view(), k, modifiers); }

    QByteArray saved() const { return doc.saveToBytes(); }

    // Checks that Undo and Redo, step by step, bring back each state.
    void checkUndoRedo(const QList<QByteArray> &states)
    {
        // n states mean n-1 history entries. For {s0, s1, s2} the count must be 2: undo is
        // compared against s1 and then s0, and redo against s1 and then s2. This leaves the
        // document at the last state.
        QCOMPARE(history->count(), int(states.size()) - 1);
        for (qsizetype i = states.size() - 1; i > 0; --i) {
            QVERIFY(history->undo());
            QCOMPARE(doc.saveToBytes(), states.at(i - 1));
        }
        for (qsizetype i = 1; i < states.size(); ++i) {
            QVERIFY(history->redo());
            QCOMPARE(doc.saveToBytes(), states.at(i));
        }
    }

    // Members initialize in declaration order: the document first, then the two modules, then the
    // history. Destruction runs in reverse, after the destructor body has detached the history.
    HLConfig doc;
    HLConfigDevice *a = addModule(doc, QStringLiteral("10.0.0.1"));
    HLConfigDevice *b = addModule(doc, QStringLiteral("10.0.0.2"));
    HLConfigModificationTracker *history = attachHistory(doc);
    QWidget window;
    ZvDeviceFilterBox *box = new ZvDeviceFilterBox;
    ZvEventsConfigWidget *tab = new ZvEventsConfigWidget;
};

// Builds a scheme through the model: `parent` null means the base.
XwMeas::ZvLogicElementConfig *put(HLConfigDevice *device, XwMeas::ZvLogicElementConfig *parent, int input,
                                  const XwMeas::ZvLogicElementType *type)
{
    // Always edits event 0 of the device's module, so callers create the tab with at least one
    // event.
    XwMeas::ZvLogicScheme *scheme = zv(device)->events()->event(0)->scheme();
    XwMeas::ZvLogicElementConfig *element =
        parent ? scheme->insertAtInput(parent, input, type) : scheme->insertAtBase(type);
    // A measurement condition gets its reference bound at once, to measChannel called with input +
    // 1 and 1 (input 0 passes 1, input 1 passes 2), so the built scheme holds no unbound
    // condition.
    if (auto *cond = qobject_cast<XwMeas::ZvLogicElementConfigMeasCond *>(element)) {
        auto *ref = qobject_cast<HLConfigChannelZvRefMeas *>(device->zvObject()->refsCtl()->refFor(cond->measRef()));
        ref->bindTo(measChannel(device, input + 1, 1));
    }
    return element;
}

// Picks the action of the context menu once it is open.
void chooseFromMenu(QObject *context, const QString &actionName)
{
    // The menu opens inside the request that contextMenuAt sends, so it is picked by polling every
    // 20 ms. The timer is parented to `context`, which deletes it if no menu ever appears.
    auto *poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, actionName] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // No popup yet: keep polling.
        if (!menu)
            return;
        // Once a menu is found the timer is scheduled for deletion, so only one menu is ever
        // handled.
        poll->deleteLater();
        QAction *action = nullptr;
        // Actions are matched by object name, not by text, so translations do not affect the
        // choice; if several match, the last one wins.
        for (QAction *candidate : menu->actions()) {
            if (candidate->objectName() == actionName)
                action = candidate;
        }
        // A missing or disabled action closes the menu so the request returns. The test then fails
        // on the unanswered dialogs instead of hanging.
        if (!action || !action->isEnabled()) {
            menu->close();
            return;
        }
        // Making the action active and pressing Return triggers it the way the keyboard would.
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    poll->start(20);
}

// Marks every text it translates.
class MarkingTranslator : public QTranslator
{
public:
    // Reports itself as non-empty even though no catalogue is loaded, so that it counts as a real
    // translation source.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        // Each source text comes back in angle brackets, e.g. "Event" becomes "<Event>", so a test
        // can see exactly which strings went through translation.
        return QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText));
    }
};

bool boxesOverlap(const QList<SchemeElement *> &elements)
{
    // Every pair is checked once. QRectF::intersects needs a non-empty overlap, so boxes whose
    // edges only touch do not count as overlapping.
    for (qsizetype i = 0; i < elements.size(); ++i) {
        for (qsizetype j = i + 1; j < elements.size(); ++j) {
            if (elements.at(i)->sceneRect().intersects(elements.at(j)->sceneRect()))
                return true;
        }
    }
    return false;
}

} // namespace

class tst_ZvEventsConfigWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The application identity and the C locale are fixed before any widget exists, so stored
        // state and number formatting do not depend on the machine.
        QCoreApplication::setOrganizationName(QStringLiteral("Norvel"));
        QCoreApplication::setApplicationName(QStringLiteral("ZV Configurator"));
        QLocale::setDefault(QLocale::c());
    }

    // QtTest calls init before each test function and each data row, so every test starts by
    // removing the stored UI state.
    void init() { HLUiStateSettings::instance()->remove(QString()); }

    // An event added to module A while the filter shows module B (the
    // filter follows), named by typing, switched off, its scheme built with
    // the mouse (an AND with a measurement condition on input 1); saved, it
    // reloads identical, zvctl shows and encodes it, and each step undoes and
    // redoes.
    void eventAddedRenamedAndDrawn()
    {
        // No events yet, so the header has nothing to remove and the scheme has no root.
        EventsTab t;
        // The filter shows module B, so the test can see it switch to A once the event is added
        // there.
        t.box->selection()->setDevice(t.b);
        QVERIFY(t.activate());
        // The list starts with the initial snapshot; every step below appends one, and
        // checkUndoRedo replays them all at the end.
        QList<QByteArray> states{t.saved()};
        QCOMPARE(t.header()->eventBox()->count(), 0);
        QVERIFY(!t.header()->removeAction()->isEnabled());
        QVERIFY(!t.root());

        // done() reports whether every queued handler has been used.
        ModalDriver driver;
        driver.expect("ZvDeviceConfigSelectionDialog", [](QWidget *w) {
            auto *dialog = static_cast<ZvDeviceConfigSelectionDialog *>(w);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Module Selection"));
            // Row 0 of the module list is module A, as the check on the filter's device confirms.
            clickRow(dialog->view(), 0);
            clickOk(dialog);
        });
        t.tab->setFocus();
        // Ctrl+A with focus in the tab first asks for the module and then adds the event there.
        QTest::keyClick(t.view(), Qt::Key_A, Qt::ControlModifier);
        QVERIFY(driver.done());
        QCOMPARE(t.box->selection()->device(), t.a);
        // The event box shows the module's text followed by the event's one-based number.
        QCOMPARE(t.header()->eventBox()->currentText(), QStringLiteral("%1, Event 1").arg(t.a->zvObject()->deviceText()));
        QVERIFY(t.header()->removeAction()->isEnabled());
        QVERIFY(t.root());
        QCOMPARE(eventsJson(t.a).size(), 1);
        states << t.saved();

        // Typing in the middle of the name keeps the cursor where it is.
        QVERIFY(t.activate());
        auto *rootWidget = static_cast<SchemeEventRootElement *>(t.root())->rootWidget();
        QCOMPARE(rootWidget->titleLabel()->text(), QStringLiteral("Event 1"));
        // The click goes through the view into the name field of the root's box; keys sent to the
        // view then reach that field.
        t.clickField(t.root(), rootWidget->nameEdit());
        // "Pmp" leaves the cursor at 3; two Lefts bring it to 1, between P and m; "u" gives "Pump"
        // with the cursor at 2.
        QTest::keyClicks(t.view(), QStringLiteral("Pmp"));
        t.key(Qt::Key_Left);
        t.key(Qt::Key_Left);
        QTest::keyClicks(t.view(), QStringLiteral("u"));
        QCOMPARE(rootWidget->nameEdit()->text(), QStringLiteral("Pump"));
        QCOMPARE(rootWidget->nameEdit()->cursorPosition(), 2);
        QCOMPARE(eventsJson(t.a).at(0)[QStringLiteral("CustomName")].toString(), QStringLiteral("Pump"));
        // The header's text follows the name asynchronously, hence QTRY.
        QTRY_COMPARE(t.header()->eventBox()->currentText(),
                     QStringLiteral("%1, Event 1: Pump").arg(t.a->zvObject()->deviceText()));
        states << t.saved();

        // Tab to the check box, Space: the event is off.
        QVERIFY(rootWidget->enableBox()->isChecked());
        // From the name field, Tab reaches the enable check box inside the same box.
        t.key(Qt::Key_Tab);
        QVERIFY(rootWidget->enableBox()->hasFocus());
        t.key(Qt::Key_Space);
        QVERIFY(!rootWidget->enableBox()->isChecked());
        QCOMPARE(eventsJson(t.a).at(0)[QStringLiteral("Enabled")].toBool(), false);
        states << t.saved();

        // An AND left of the event, with two open (red) inputs.
        driver.expect("SchemeConnectDialog", choose(And));
        // A click on an input's pin opens the connect dialog for that input.
        t.clickInput(t.root(), 0);
        QVERIFY(driver.done());
        SchemeElement *andElement = t.element({0});
        QVERIFY(andElement);
        QCOMPARE(andElement->widget()->findChild<QLabel *>(QStringLiteral("opLabel"))->text(), QStringLiteral("AND"));
        // Both of the new AND's inputs are open and drawn red, while the root's input, now
        // connected, turns black.
        QCOMPARE(andElement->inputs().size(), 2);
        for (SchemeElementInput *input : andElement->inputs())
            QCOMPARE(input->pen().color(), QColor(Qt::red));
        QCOMPARE(t.root()->inputs().at(0)->pen().color(), QColor(Qt::black));
        // A new element is placed left of the element it feeds.
        QVERIFY(andElement->sceneRect().right() < t.root()->sceneRect().left());
        states << t.saved();

        // A measurement condition on input 1 asks for its measurement at once.
        driver.expect("SchemeConnectDialog", choose(MeasCond));
        // Choosing a measurement condition brings up the measurement selection straight away, so
        // two handlers are queued in the order the dialogs appear.
        driver.expect("ZvMeasChannelSelectionDialog", measurement(3));
        t.clickInput(andElement, 0);
        QVERIFY(driver.done());
        auto *cond = qobject_cast<MeasConditionElement *>(t.element({0, 0}));
        QVERIFY(cond);
        // An empty style sheet on the measurement field follows from a measurement having been
        // chosen.
        QCOMPARE(cond->condWidget()->measEdit()->styleSheet(), QString());
        QCOMPARE(cond->condWidget()->deviceEdit()->text(), QStringLiteral("<Local>"));
        states << t.saved();

        const QJsonObject scheme = schemeJson(t.a, 0);
        // The AND is element 0 and the base; the condition is element 1, and its output feeds
        // input 0 of element 0.
        QCOMPARE(scheme[QStringLiteral("BaseElement")].toInt(), 0);
        QCOMPARE(elementTypes(scheme), (QStringList{Types::andElement()->id(), Types::measCond()->id()}));
        QCOMPARE(scheme[QStringLiteral("Connections")].toArray(),
                 (QJsonArray{QJsonObject{{"InElement", 0}, {"InNumber", 0}, {"OutElement", 1}}}));
        const QJsonObject ref = scheme[QStringLiteral("Elements")][1][QStringLiteral("MeasRef")].toObject();
        QCOMPARE(ref[QStringLiteral("Valid")].toBool(), true);
        QCOMPARE(ref[QStringLiteral("Channel")].toInt(), 1);
        QCOMPARE(ref[QStringLiteral("MeasNum")].toInt(), 1);

        // Saved and loaded again, it is the same document.
        const QByteArray bytes = t.saved();
        // A load followed by a save must give the same bytes, so nothing is lost or reordered in
        // the round trip.
        HLConfig reloaded;
        XwError err;
        reloaded.loadFromBytes(bytes, err);
        QVERIFY(!err.isError());
        QCOMPARE(reloaded.saveToBytes(), bytes);

        // zvctl reads the file and encodes the module's configuration.
        QTemporaryDir dir;
        // The whole document and the module's own JSON are written to a temporary directory for
        // the external tool to read.
        QFile file(dir.filePath(QStringLiteral("events.zvcfg")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QFile module(dir.filePath(QStringLiteral("module.json")));
        QVERIFY(module.open(QIODevice::WriteOnly));
        module.write(QJsonDocument(t.a->deviceConfig()->toJson()).toJson());
        module.close();
        // The tool is looked up in the directory named by ZV_BIN_DIR.
        const QString zvctl = qEnvironmentVariable("ZV_BIN_DIR") + QStringLiteral("/zvctl");
        ZV_REQUIRE_ENVIRONMENT(QFileInfo(zvctl).isExecutable(), QStringLiteral("no zvctl at ") + zvctl);
        // It runs twice: doc-show on the document, and encode with a module type on the module's
        // JSON.
        for (const QStringList &arguments :
             {QStringList{QStringLiteral("doc-show"), file.fileName()},
              QStringList{QStringLiteral("encode"), QStringLiteral("--module-type"), QStringLiteral("2,0,3,0"),
                          module.fileName()}}) {
            QProcess process;
            process.start(zvctl, arguments);
            // Each run must finish within 30 s with nothing on stderr and exit code 0, and stdout
            // must parse as a JSON object.
            QVERIFY(process.waitForFinished(30000));
            QCOMPARE(process.readAllStandardError(), QByteArray());
            QCOMPARE(process.exitCode(), 0);
            QVERIFY(QJsonDocument::fromJson(process.readAllStandardOutput()).isObject());
        }

        // Six states and five history steps: the typing of the whole name therefore counts as a
        // single step.
        t.checkUndoRedo(states);
        // Through all that the drawing followed the document.
        QTRY_VERIFY(qobject_cast<MeasConditionElement *>(t.element({0, 0})));
    }

    // The header, the menu and every box follow a change of language.
    void retranslated()
    {
        EventsTab t(1);
        // An OR at the base with a condition on its input 0.
        put(t.a, put(t.a, nullptr, 0, Types::orElement()), 0, Types::measCond());
        // Clearing and setting the event again makes the view redraw the scheme that was built
        // through the model.
        t.scheme()->setEvent(nullptr);
        t.scheme()->setEvent(t.header()->currentEvent());
        auto *cond = qobject_cast<MeasConditionElement *>(t.element({0, 0}));
        QVERIFY(cond);
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // installTranslator posts LanguageChange events; delivering them now makes the widgets
        // update before the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(t.header()->addAction()->text(), QStringLiteral("<Add Event>"));
        QCOMPARE(t.header()->eventBox()->currentText(),
                 QStringLiteral("%1, <Event> 1").arg(t.a->zvObject()->deviceText()));
        QCOMPARE(t.scheme()->removeSingleAction()->text(), QStringLiteral("<Remove one connected element>"));
        QCOMPARE(static_cast<SchemeEventRootElement *>(t.root())->rootWidget()->titleLabel()->text(),
                 QStringLiteral("<Event> 1"));
        QCOMPARE(t.element({0})->widget()->findChild<QLabel *>(QStringLiteral("opLabel"))->text(), QStringLiteral("<OR>"));
        QCOMPARE(cond->condWidget()->conditionBox()->itemText(0), QStringLiteral("<Alert>"));
        QCOMPARE(qobject_cast<QLabel *>(cond->condWidget()->findChild<QFormLayout *>()->labelForField(
                     cond->condWidget()->measEdit()))->text(),
                 QStringLiteral("<Measurement>"));
        // Removing the translator and delivering the change again restores the source texts.
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(cond->condWidget()->conditionBox()->itemText(0), QStringLiteral("Alert"));
        // A change of language leaves the document untouched, so nothing enters the history.
        QCOMPARE(t.history->count(), 0);
    }

    // Only the keyboard: connect an OR, a NOT on its input 1 and a
    // condition on that; a second condition whose selection is cancelled
    // leaves no trace; the condition type is changed through Tab; the NOT
    // goes with Delete, its condition taking its place.
    void schemeEditedFromTheKeyboard()
    {
        EventsTab t(1);
        QVERIFY(t.activate());
        QList<QByteArray> states{t.saved()};
        // Focus given to the tab lands on the view, with the root element focused.
        t.tab->setFocus();
        QVERIFY(t.view()->hasFocus());
        QCOMPARE(t.scheme()->focusedElement(), t.root());

        ModalDriver driver;
        driver.expect("SchemeConnectDialog", chooseByKeys(Or));
        // Left moves from an element to its input 0, and Return on a focused input opens the
        // connect dialog.
        t.key(Qt::Key_Left);
        QCOMPARE(t.scheme()->focusedInput(), t.root()->inputs().at(0));
        t.key(Qt::Key_Return);
        QVERIFY(driver.done());
        // After an insertion the new element has the focus, so the next Left continues from it.
        QCOMPARE(t.scheme()->focusedElement(), t.element({0}));
        QCOMPARE(t.element({0})->modelElement()->type(), Types::orElement());
        states << t.saved();

        driver.expect("SchemeConnectDialog", chooseByKeys(Not));
        t.key(Qt::Key_Left);
        t.key(Qt::Key_Return);
        QVERIFY(driver.done());
        QCOMPARE(t.scheme()->focusedElement(), t.element({0, 0}));
        states << t.saved();

        driver.expect("SchemeConnectDialog", chooseByKeys(MeasCond));
        driver.expect("ZvMeasChannelSelectionDialog", measurement(2));
        t.key(Qt::Key_Left);
        t.key(Qt::Key_Return);
        QVERIFY(driver.done());
        QCOMPARE(t.scheme()->focusedElement(), t.element({0, 0, 0}));
        states << t.saved();

        // Up to the OR's free input 1; the condition whose measurement is
        // not chosen goes again.
        t.key(Qt::Key_Right);
        t.key(Qt::Key_Right);
        QCOMPARE(t.scheme()->focusedElement(), t.element({0, 0}));
        t.key(Qt::Key_Down);
        QCOMPARE(t.scheme()->focusedInput(), t.element({0})->inputs().at(1));
        driver.expect("SchemeConnectDialog", chooseByKeys(MeasCond));
        driver.expect("ZvMeasChannelSelectionDialog", measurement(-1));
        // Cancelling the measurement undoes the whole insertion: the bytes equal the last state,
        // the history still holds 3 steps (OR, NOT, condition), and the input stays open, red and
        // focused.
        t.key(Qt::Key_Return);
        QVERIFY(driver.done());
        QCOMPARE(t.saved(), states.last());
        QCOMPARE(t.history->count(), 3);
        QVERIFY(!t.element({0, 1}));
        QCOMPARE(t.element({0})->inputs().at(1)->pen().color(), QColor(Qt::red));
        QCOMPARE(t.scheme()->focusedInput(), t.element({0})->inputs().at(1));

        // Tab into the condition's fields, then to the condition box (the
        // window is active again after the dialogs).
        QVERIFY(t.activate());
        // Up returns to the OR's input 0, and the three Lefts walk down to the condition.
        t.key(Qt::Key_Up);
        t.key(Qt::Key_Left);
        t.key(Qt::Key_Left);
        t.key(Qt::Key_Left);
        auto *cond = qobject_cast<MeasConditionElement *>(t.scheme()->focusedElement());
        QVERIFY(cond);
        // Tab order inside the condition's box runs from the module field to the measurement field
        // to the condition box.
        t.key(Qt::Key_Tab);
        QVERIFY(cond->condWidget()->deviceEdit()->hasFocus());
        t.key(Qt::Key_Tab);
        QVERIFY(cond->condWidget()->measEdit()->hasFocus());
        t.key(Qt::Key_Tab);
        QVERIFY(cond->condWidget()->conditionBox()->hasFocus());
        // Down in the condition box selects the next type, danger, and this counts as one
        // modification.
        t.key(Qt::Key_Down);
        QCOMPARE(cond->measCond()->condType(), XwMeas::ZvMeasCondTypes::danger());
        states << t.saved();
        // Escape leaves the fields and gives focus back to the element itself.
        t.key(Qt::Key_Escape);
        QCOMPARE(t.scheme()->focusedElement(), cond);

        // Delete on the NOT: the question, then its condition moves up.
        t.key(Qt::Key_Right);
        t.key(Qt::Key_Right);
        QCOMPARE(t.scheme()->focusedElement(), t.element({0, 0}));
        driver.expectBox(QMessageBox::Yes);
        // Delete on the focused NOT asks first; after Yes the NOT's condition takes its place on
        // the OR's input 0.
        t.key(Qt::Key_Delete);
        QVERIFY(driver.done());
        QCOMPARE(driver.titles().last(), QStringLiteral("Element removal"));
        QCOMPARE(driver.boxes().last(), QStringLiteral("Do you want to remove one connected to this input element?"));
        // The same drawn condition object moves up; it is not recreated.
        QCOMPARE(t.element({0, 0}), cond);
        QCOMPARE(t.scheme()->focusedElement(), cond);
        const QJsonObject scheme = schemeJson(t.a, 0);
        QCOMPARE(elementTypes(scheme), (QStringList{Types::orElement()->id(), Types::measCond()->id()}));
        states << t.saved();

        // Six states: initial, OR, NOT, condition, type change and removal.
        t.checkUndoRedo(states);
    }

    // Inserting on a connected input: an AND takes what was connected on its
    // first input; a measurement condition, which has no inputs, warns that
    // what is connected would go: No keeps it, Yes replaces it, and a
    // measurement selection cancelled afterwards brings it all back.
    void elementInsertedOnConnectedInput_data()
    {
        // Kind is stored as an int so QFETCH needs no metatype for the enum.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("proceed");
        // measurementRow counts only when a condition is inserted and confirmed; -1 cancels the
        // selection.
        QTest::addColumn<int>("measurementRow");
        QTest::newRow("AND over what was connected") << int(And) << true << 0;
        QTest::newRow("condition, no") << int(MeasCond) << false << 0;
        QTest::newRow("condition, yes") << int(MeasCond) << true << 4;
        QTest::newRow("condition, yes, selection cancelled") << int(MeasCond) << true << -1;
    }
    void elementInsertedOnConnectedInput()
    {
        QFETCH(int, kind);
        QFETCH(bool, proceed);
        QFETCH(int, measurementRow);
        EventsTab t(1);
        // The base AND holds an OR with a condition on input 0 and a condition on input 1: four
        // model elements, five drawn ones with the root.
        XwMeas::ZvLogicElementConfig *gate = put(t.a, nullptr, 0, Types::andElement());
        XwMeas::ZvLogicElementConfig *inner = put(t.a, gate, 0, Types::orElement());
        put(t.a, inner, 0, Types::measCond());
        put(t.a, gate, 1, Types::measCond());
        t.scheme()->setEvent(nullptr);
        t.scheme()->setEvent(t.header()->currentEvent());
        QVERIFY(t.activate());
        const QByteArray before = t.saved();
        SchemeElement *old = t.element({0});

        ModalDriver driver;
        driver.expect("SchemeConnectDialog", choose(Kind(kind)));
        // Only the dialogs this row leads to are queued: the warning for a condition, and the
        // selection only if the warning is accepted.
        if (kind == MeasCond)
            driver.expectBox(proceed ? QMessageBox::Yes : QMessageBox::No);
        if (kind == MeasCond && proceed)
            driver.expect("ZvMeasChannelSelectionDialog", measurement(measurementRow));
        t.clickInput(t.root(), 0);
        // QTRY gives the dialogs that open later time to be answered.
        QTRY_VERIFY(driver.done());
        if (kind == And) {
            QVERIFY(driver.boxes().isEmpty());
            QCOMPARE(t.element({0})->modelElement()->type(), Types::andElement());
            // The former AND, with its subtree, now hangs on input 0 of the new AND, and input 1
            // is left open.
            QCOMPARE(t.element({0, 0}), old);
            QCOMPARE(t.element({0})->inputs().at(1)->pen().color(), QColor(Qt::red));
            QCOMPARE(t.scheme()->focusedElement(), t.element({0}));
            // Five model elements: the new AND plus the four that were already there.
            QCOMPARE(elementTypes(schemeJson(t.a, 0)).size(), 5);
            QVERIFY(!boxesOverlap(t.scheme()->elements()));
            t.checkUndoRedo({before, t.saved()});
            return;
        }
        QCOMPARE(driver.titles().first(), QStringLiteral("Element insertion"));
        QCOMPARE(driver.boxes().first(), QStringLiteral("Inserted element has no inputs.\nAll connected to selected "
                                                        "input elements would be removed!\nProceed with operation?"));
        // A No, or a cancelled selection after Yes, leaves the document byte-identical with no
        // history entry. The drawing comes back to its five elements and focus returns to the
        // root's input 0.
        if (!proceed || measurementRow < 0) {
            QCOMPARE(t.saved(), before);
            QCOMPARE(t.history->count(), 0);
            QTRY_VERIFY(t.element({0}) && t.element({0})->modelElement()->type() == Types::andElement());
            QCOMPARE(t.scheme()->elements().size(), 5);
            QCOMPARE(t.scheme()->focusedInput(), t.root()->inputs().at(0));
            return;
        }
        QVERIFY(qobject_cast<MeasConditionElement *>(t.element({0})));
        // The condition replaced the whole subtree: the root and the condition are drawn, and the
        // model holds one element.
        QCOMPARE(t.scheme()->elements().size(), 2);
        QCOMPARE(elementTypes(schemeJson(t.a, 0)), QStringList{Types::measCond()->id()});
        t.checkUndoRedo({before, t.saved()});
    }

    // The context menu of a connected input, on an OR fed by an AND (with a
    // condition) and a NOT (with a condition).
    void removalFromTheContextMenu_data()
    {
        QTest::addColumn<QString>("action");
        // Answers are message-box button values, one per box, in the order the boxes open.
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("types");
        // Removing only the OR, which has two connected inputs, asks twice; after two Yes answers
        // the AND with its condition, from input 0, is kept.
        QTest::newRow("one connected element") << QStringLiteral("actionRemoveSingle")
                                               << QList<int>{QMessageBox::Yes, QMessageBox::Yes}
                                               << QStringList{Types::andElement()->id(), Types::measCond()->id()};
        QTest::newRow("one, warning declined") << QStringLiteral("actionRemoveSingle")
                                               << QList<int>{QMessageBox::Yes, QMessageBox::No} << QStringList();
        QTest::newRow("all connected elements") << QStringLiteral("actionRemove") << QList<int>{QMessageBox::Yes}
                                                << QStringList();
    }
    void removalFromTheContextMenu()
    {
        QFETCH(QString, action);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, types);
        EventsTab t(1);
        // The OR at the base gets an AND with a condition on input 0 and a NOT with a condition on
        // input 1: six drawn elements with the root.
        XwMeas::ZvLogicElementConfig *gate = put(t.a, nullptr, 0, Types::orElement());
        put(t.a, put(t.a, gate, 0, Types::andElement()), 0, Types::measCond());
        put(t.a, put(t.a, gate, 1, Types::notElement()), 0, Types::measCond());
        t.scheme()->setEvent(nullptr);
        t.scheme()->setEvent(t.header()->currentEvent());
        QVERIFY(t.activate());
        const QByteArray before = t.saved();
        // The AND's drawn element, kept to check that it moves into the OR's place.
        SchemeElement *kept = t.element({0, 0});

        ModalDriver driver;
        for (int answer : answers)
            driver.expectBox(QMessageBox::StandardButton(answer));
        // The menu picker is armed before the request because the menu opens inside it.
        chooseFromMenu(this, action);
        t.contextMenuAt(t.root(), 0);
        QTRY_VERIFY(driver.done());
        // Two answers mean the single-removal path: its confirmation, then the warning about
        // inputs other than the first.
        if (answers.size() > 1) {
            QCOMPARE(driver.titles(), (QStringList{QStringLiteral("Element removal"), QStringLiteral("Elements removal")}));
            QCOMPARE(driver.boxes().last(), QStringLiteral("Removed element has more than one connected input.\nAll "
                                                           "elements connected not to first input would be "
                                                           "removed!\nProceed with operation?"));
        } else {
            QCOMPARE(driver.titles(), QStringList{QStringLiteral("Elements removal")});
            QCOMPARE(driver.boxes(), QStringList{QStringLiteral("Do you want to remove ALL connected to this input elements?")});
        }
        // Declining the last box leaves the document, the history and all six drawn elements as
        // they were.
        if (answers.last() == QMessageBox::No) {
            QCOMPARE(t.saved(), before);
            QCOMPARE(t.history->count(), 0);
            QCOMPARE(t.scheme()->elements().size(), 6);
            return;
        }
        QCOMPARE(elementTypes(schemeJson(t.a, 0)), types);
        if (types.isEmpty()) {
            // With everything removed only the root is drawn, and its input is open again.
            QCOMPARE(t.scheme()->elements(), QList<SchemeElement *>{t.root()});
            QCOMPARE(t.root()->inputs().at(0)->pen().color(), QColor(Qt::red));
        } else {
            // The AND's subtree took the OR's place, drawing and all.
            QCOMPARE(t.element({0}), kept);
            QVERIFY(t.element({0, 0}));
            QCOMPARE(t.scheme()->elements().size(), 3);
        }
        QVERIFY(!boxesOverlap(t.scheme()->elements()));
        t.checkUndoRedo({before, t.saved()});
    }

    // A subtree taller than the element it feeds moves its siblings apart:
    // no two boxes overlap, each element sits 40 left of what it feeds,
    // centred on its slot, and the lines end on the pins.
    void layoutMakesRoomForTallSubtrees()
    {
        EventsTab t(1);
        // The AND at the base holds an OR with two conditions on input 0 and a condition on input
        // 1, so the OR's inputs need more height than its box.
        XwMeas::ZvLogicElementConfig *gate = put(t.a, nullptr, 0, Types::andElement());
        XwMeas::ZvLogicElementConfig *tall = put(t.a, gate, 0, Types::orElement());
        put(t.a, tall, 0, Types::measCond());
        put(t.a, tall, 1, Types::measCond());
        put(t.a, gate, 1, Types::measCond());
        t.scheme()->setEvent(nullptr);
        t.scheme()->setEvent(t.header()->currentEvent());
        // The layout completes asynchronously; all six elements must be present before positions
        // are read.
        QTRY_COMPARE(t.scheme()->elements().size(), 6);

        SchemeElement *root = t.root();
        SchemeElement *andElement = t.element({0});
        SchemeElement *orElement = t.element({0, 0});
        SchemeElement *lower = t.element({0, 1});
        // The root is anchored at the scene origin, and everything else is placed to its left.
        QCOMPARE(root->sceneRect().topLeft(), QPointF(0, 0));
        QCOMPARE(andElement->sceneRect().right(), root->sceneRect().left() - 40);
        QCOMPARE(andElement->sceneRect().center().y(), root->sceneRect().center().y());
        QCOMPARE(orElement->sceneRect().right(), andElement->sceneRect().left() - 40);
        QVERIFY(orElement->inputsExtent() > orElement->height());
        // The OR's slot is centred on it, spanning inputsExtent. The next sibling starts 10 below
        // the slot: e.g. centre 50 and extent 120 give a slot bottom of 110 and a top of 120.
        const qreal orSlotBottom = orElement->sceneRect().center().y() + orElement->inputsExtent() / 2;
        QCOMPARE(lower->sceneRect().top(), orSlotBottom + 10);
        QVERIFY(t.element({0, 0, 1})->sceneRect().bottom() < lower->sceneRect().top());
        QVERIFY(!boxesOverlap(t.scheme()->elements()));
        for (SchemeElement *e : t.scheme()->elements()) {
            for (int k = 0; k < e->inputs().size(); ++k) {
                const SchemeElementInput *input = e->inputs().at(k);
                const QRectF box = e->sceneRect();
                // Input k of n sits on the box's left edge at top + height·(k+1)/(n+1); with two
                // inputs and height 60 that is 20 and 40 below the top.
                QCOMPARE(input->line().p1(), QPointF(box.left(), box.top() + box.height() * (k + 1) / (e->inputs().size() + 1)));
                if (SchemeElementPinConnection *line = input->connection()) {
                    // Each connection path runs from the output's outer end to the input's outer
                    // end.
                    QCOMPARE(line->path().pointAtPercent(0), line->output()->outerEnd());
                    QCOMPARE(line->path().pointAtPercent(1), input->outerEnd());
                }
            }
        }
    }

    // "Remove Event" asks first, counting the relays' references to the
    // event, and unbinds them in the same modification; references to the
    // events after it follow their new numbers; Undo brings all back.
    void eventWithBoundRelaysRemoved_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void eventWithBoundRelaysRemoved()
    {
        QFETCH(bool, yes);
        // Module A has three events.
        EventsTab t(3);
        // Returns the reference that a low-power relay holds for its control event or, when
        // `control` is false, its reset event.
        auto relayRef = [&](HLConfigDevice *device, int relay, bool control) {
            const XwMeas::ZvDoutChannelConfig *r = zv(device)->dout()->lowPower().at(relay);
            return qobject_cast<HLConfigChannelZvRefEvent *>(
                device->zvObject()->refsCtl()->refFor(control ? r->controlEvent() : r->resetEvent()));
        };
        // The channel of A's event at a zero-based position.
        auto eventOfA = [&](int number) { return t.a->zvObject()->eventsCtl()->channels().at(number); };
        // Two references point at event 1, one from each module, and a third points at event 2.
        QVERIFY(relayRef(t.a, 0, true)->bindTo(eventOfA(1)));
        QVERIFY(relayRef(t.b, 1, false)->bindTo(eventOfA(1)));
        QVERIFY(relayRef(t.b, 0, true)->bindTo(eventOfA(2)));
        zv(t.a)->events()->event(1)->setCustomName(QStringLiteral("Trip"));
        QVERIFY(t.activate());
        t.header()->eventBox()->setFocus();
        // Down in the event box moves from event 0 to event 1, and the scheme view follows.
        QTest::keyClick(t.header()->eventBox(), Qt::Key_Down);
        QCOMPARE(t.header()->currentEvent(), eventOfA(1));
        QCOMPARE(t.scheme()->eventChannel(), eventOfA(1));
        const QByteArray before = t.saved();

        ModalDriver driver;
        driver.expectBox(yes ? QMessageBox::Yes : QMessageBox::No);
        // Ctrl+D on the event box removes the shown event after asking.
        QTest::keyClick(t.header()->eventBox(), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(driver.done());
        QCOMPARE(driver.titles(), QStringList{QStringLiteral("Event removal")});
        // The box names the event with its one-based number and its name, and counts only the two
        // references to it.
        QCOMPARE(driver.boxes(), QStringList{QStringLiteral("Remove event \"Event 2: Trip\" from current "
                                                            "configuration?\n\n2 relay event reference(s) point to "
                                                            "it and will be cleared.")});
        if (!yes) {
            QCOMPARE(t.saved(), before);
            QCOMPARE(t.history->count(), 0);
            return;
        }
        // Both references to the removed event are cleared. The reference to the former event 2
        // now holds number 1 and points at the channel now at position 1.
        QCOMPARE(zv(t.a)->events()->events().size(), 2);
        QVERIFY(!relayRef(t.a, 0, true)->configRef()->isValid());
        QVERIFY(!relayRef(t.b, 1, false)->configRef()->isValid());
        QCOMPARE(relayRef(t.b, 0, true)->eventRef()->eventNum(), 1);
        QCOMPARE(relayRef(t.b, 0, true)->channel(), eventOfA(1));
        // The event after it is shown in its place.
        QTRY_COMPARE(t.header()->currentEvent(), eventOfA(1));
        QTRY_COMPARE(t.scheme()->eventChannel(), eventOfA(1));
        const QByteArray removed = t.saved();

        // A single undo restores the event, its name and every binding, so the removal and the
        // unbinding form one modification.
        QVERIFY(t.history->undo());
        QCOMPARE(t.saved(), before);
        QCOMPARE(relayRef(t.a, 0, true)->channel(), eventOfA(1));
        QCOMPARE(relayRef(t.b, 0, true)->channel(), eventOfA(2));
        QTRY_VERIFY(t.scheme()->event() && t.scheme()->event()->customName() == QLatin1String("Trip"));
        QVERIFY(t.history->redo());
        QCOMPARE(t.saved(), removed);
    }
};

// QTEST_MAIN builds the application and runs every private slot as a test. The moc file is
// included because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_ZvEventsConfigWidget)
#include "tst_zveventsconfigwidget.moc"
