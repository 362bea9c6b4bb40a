/*
 * Drives the configuration check window from the main window. It covers the menu entry and the F7
 * shortcut, and checks that Return on a problem selects the matching editor tab, row and column.
 * It also covers the list rebuilding after document edits with a delay that merges a burst of
 * edits into one check, the tab order, and the question asked before a write with errors. Each
 * test builds a fresh MainWindow, fills its document with the fixture's build and then breaks one
 * value, so the check yields a known set of problems. openWithF7 is the shared entry: it needs a
 * shown, active main window and returns the same window when opened again.
 */
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "app/mainwindow.h"
#include "app/mainwindowform.h"
#include "app/zvconfigcheckaction.h"
#include "app/zvconfigcheckmodel.h"
#include "app/zvconfigcheckwindow.h"
#include "app/zvconfigstorage.h"
#include "appfixture.h"
#include "devops/zvdevicesconctrl.h"
#include "editors/schemeelement.h"
#include "editors/zvacqchannelsconfigtransducerviewwidget.h"
#include "editors/zvacqchannelsconfigwidget.h"
#include "editors/zvacqchannelsconfigbasemodel.h"
#include "editors/zvdevicefilterbox.h"
#include "editors/zvdevicefilterselection.h"
#include "editors/zvdevicesconfigtreewidget.h"
#include "editors/zvdoutchannelsconfigmodel.h"
#include "editors/zvdoutchannelsconfigwidget.h"
#include "editors/zveventconfiglogicalschemeview.h"
#include "editors/zveventsconfigheaderwidget.h"
#include "editors/zveventsconfigwidget.h"
#include "editors/zvmeasconfiggeneralmodel.h"
#include "editors/zvmeasconfiggeneralviewwidget.h"
#include "editors/zvmeasconfigsetpointsmodel.h"
#include "editors/zvmeasconfigsetpointsviewwidget.h"
#include "editors/zvmeasconfigwidget.h"
#include "hlconfig/hlconfigchannelzvacq.h"
#include "hlconfig/hlconfigchannelzvdout.h"
#include "hlconfig/hlconfigchannelzvmeas.h"
#include "tests/confcheck/confcheckfixture.h"
#include "uikit/tableparamsview.h"
#include "xwmeas/zvacqsensorconfig.h"
#include "xwmeas/zvmeasconfig.h"
#include "xwmeas/zvsetpointconditiontype.h"
#include "xwmeas/zvsetpointconfig.h"

using namespace AppFixture;
using namespace ConfCheckFixture;

namespace {

// Measurement 1 of acquisition channel 1 of the named module; problem texts call this place
// "Channel 2 › Velocity".
XwMeas::ZvMeasConfig *velocity(HLConfig &doc, const QString &instance = QStringLiteral("Device1"))
{
    return zv(doc, instance)->acq()->channel(1)->measByNumber(1);
}

} // namespace

// Configuration → "Check Configuration" as a user works it: F7 opens the
// list beside the main window, Return on a row goes to the item, the list
// follows the edits, and a write with errors asks first.
class TestZvConfigCheckWindow : public QObject
{
    Q_OBJECT

    // The window opened with F7 over a shown, active main window.
    static ZvConfigCheckWindow *openWithF7(MainWindow &w)
    {
        // F7 is sent to the main window. The window pointer is null if no window was made or it
        // never got exposed, and callers QVERIFY it.
        QTest::keyClick(&w, Qt::Key_F7);
        ZvConfigCheckWindow *window = w.checkAction()->checkWindow();
        if (!window || !QTest::qWaitForWindowExposed(window))
            return nullptr;
        return window;
    }

private Q_SLOTS:
    void initTestCase() { setIdentity(); }
    void init() { clearUiState(); }

    void inTheConfigurationMenu()
    {
        MainWindow w;
        // Found by object name; it must be the check action's own QAction, placed directly after
        // Export Report in the Configuration menu.
        QAction *action = w.findChild<QAction *>(QStringLiteral("actionCheckConfig"));
        QVERIFY(action);
        QCOMPARE(action, w.checkAction()->action());
        QCOMPARE(action->text(), QStringLiteral("Check Configuration"));
        QCOMPARE(action->shortcut(), QKeySequence(Qt::Key_F7));
        const QList<QAction *> actions = w.form()->menuConfiguration->actions();
        QCOMPARE(actions.indexOf(action), actions.indexOf(w.form()->actionExportReport) + 1);
    }

    void returnGoesToTheItem_data()
    {
        // how selects which fixture value is broken. otherModuleShown first points the filter at
        // Device2, so Return must switch the filter back to Device1.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("otherModuleShown");
        QTest::newRow("measurement range, filter on Device2") << "range" << true;
        QTest::newRow("danger setpoint") << "setpoint" << false;
        QTest::newRow("sensor valid range") << "sensor" << false;
        QTest::newRow("relay control event") << "relay" << false;
        QTest::newRow("open scheme input") << "open input" << false;
        QTest::newRow("module without address") << "no address" << false;
    }

    void returnGoesToTheItem()
    {
        QFETCH(QString, how);
        QFETCH(bool, otherModuleShown);
        MainWindow w;
        HLConfig &doc = *w.storage()->config();
        QVERIFY(build(doc));
        HLConfigDevice *device1 = doc.devicesCtl()->findByInstanceText(QStringLiteral("Device1"));
        HLConfigDevice *noAddress = nullptr;
        if (how == QLatin1String("range")) {
            // A minimum of 30 is above the measurement's maximum of 25, which is the range
            // problem.
            velocity(doc)->setMinValue(30);
        } else if (how == QLatin1String("setpoint")) {
            velocity(doc)->danger()->setCondType(XwMeas::ZvSetpointConditionTypes::inBand());
        } else if (how == QLatin1String("sensor")) {
            XwMeas::ZvAcqSensorConfig *sensor = zv(doc, QStringLiteral("Device1"))->acq()->channel(1)->sensor();
            // A valid minimum one above the valid maximum makes the sensor's range inverted.
            sensor->setValidMin(sensor->validMax() + 1);
        } else if (how == QLatin1String("relay")) {
            // The check flags the relay's control event once it is set to number 3.
            relay(doc)->controlEvent()->setEventNum(3);
        } else if (how == QLatin1String("open input")) {
            // Removing condition 1 from the trip scheme leaves an input of the OR element
            // unconnected.
            trip(doc)->scheme()->removeElement(condition(doc, 1));
        } else {
            XwError err;
            // A module with an empty QHostAddress has no address to connect to.
            noAddress = doc.devicesCtl()->addDevice(
                XwMeas::ZvDeviceRefIpAddr(XwMeas::ZvModuleInfo(moduleType()), QHostAddress()), err);
            QVERIFY(err.isSuccess());
        }
        if (otherModuleShown)
            w.filterBox()->selection()->setDevice(doc.devicesCtl()->findByInstanceText(QStringLiteral("Device2")));
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        ZvConfigCheckWindow *window = openWithF7(w);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Check Configuration"));
        QVERIFY(!window->isModal());
        // Each case yields exactly one problem, selected on opening. Focus can reach the view
        // after exposure, so it is waited for.
        QCOMPARE(window->model()->rowCount(), 1);
        QCOMPARE(window->view()->currentIndex().row(), 0);
        QVERIFY(window->view()->hasFocus() || QTest::qWaitFor([&] { return window->view()->hasFocus(); }));

        QTest::keyClick(window->view(), Qt::Key_Return);
        QVERIFY(window->isVisible()); // Return goes to the item, it does not close the list
        MainWindowForm *f = w.form();
        if (otherModuleShown)
            QCOMPARE(w.filterBox()->selection()->device(), device1);
        if (how == QLatin1String("range") || how == QLatin1String("setpoint")) {
            QCOMPARE(f->tabs->currentWidget(), f->tabMeas);
            const bool setpoint = how == QLatin1String("setpoint");
            // Both page types are used through their shared ZvMeasConfigViewWidget base. A
            // setpoint problem lands in the Danger column of the setpoints page, and a range
            // problem in the Minimum column of the general page.
            ZvMeasConfigViewWidget *page = setpoint ? static_cast<ZvMeasConfigViewWidget *>(f->meas->setpointsView())
                                                    : f->meas->generalView();
            QCOMPARE(f->meas->tabs()->currentWidget(), page);
            const QModelIndex current = page->view()->currentIndex();
            QVERIFY(current.isValid());
            QCOMPARE(page->model()->measChannel(current.row())->measConfig(), velocity(doc));
            QCOMPARE(current.column(), setpoint ? int(ZvMeasConfigSetpointsModel::DangerColumn)
                                                : int(ZvMeasConfigGeneralModel::MinimumColumn));
            QTRY_VERIFY(page->view()->hasFocus());
        } else if (how == QLatin1String("sensor")) {
            QCOMPARE(f->tabs->currentWidget(), f->tabChannels);
            ZvAcqChannelsConfigTransducerViewWidget *page = f->channels->transducerView();
            QCOMPARE(f->channels->tabs()->currentWidget(), page);
            const QModelIndex current = page->view()->currentIndex();
            QVERIFY(current.isValid());
            auto *channel = qobject_cast<HLConfigChannelZvAcq *>(page->model()->record(current.row()));
            QVERIFY(channel);
            QCOMPARE(channel->acqConfig(), zv(doc, QStringLiteral("Device1"))->acq()->channel(1));
            // The header text identifies the column, since the transducer model gives no column
            // constant here.
            QCOMPARE(page->model()->headerData(current.column(), Qt::Horizontal).toString(),
                     QStringLiteral("Min valid"));
        } else if (how == QLatin1String("relay")) {
            QCOMPARE(f->tabs->currentWidget(), f->tabDout);
            const QModelIndex current = f->dout->lowPowerView()->currentIndex();
            QVERIFY(current.isValid());
            auto *channel = qobject_cast<HLConfigChannelZvDout *>(f->dout->lowPowerModel()->record(current.row()));
            QVERIFY(channel);
            QCOMPARE(channel->doutConfig(), relay(doc));
            QCOMPARE(current.column(), int(ZvDoutChannelsConfigModel::ControlEventColumn));
        } else if (how == QLatin1String("open input")) {
            QCOMPARE(f->tabs->currentWidget(), f->tabEvents);
            QVERIFY(f->events->header()->currentEvent());
            QCOMPARE(f->events->header()->currentEvent()->eventConfig(), trip(doc));
            ZvEventConfigLogicalSchemeView *scheme = f->events->schemeView();
            QVERIFY(scheme->focusedElement());
            QCOMPARE(scheme->focusedElement()->modelElement(), orElement(doc));
            QVERIFY(scheme->focusedInput());
            // The open input is the OR element's second input.
            QCOMPARE(scheme->focusedInput(), scheme->focusedElement()->inputs().at(1));
        } else {
            // tebDevices is the devices tab; its tree selects the module that was added without an
            // address.
            QCOMPARE(f->tabs->currentWidget(), f->tebDevices);
            QCOMPARE(f->devices->selectedDevice(), noAddress);
        }
    }

    void listFollowsTheDocument()
    {
        MainWindow w;
        HLConfig &doc = *w.storage()->config();
        QVERIFY(build(doc));
        // A warning of Device1 before an error of Device2.
        trip(doc)->setEnabled(false);
        zv(doc, QStringLiteral("Device2"))->acq()->channel(1)->setEnabled(true);
        velocity(doc, QStringLiteral("Device2"))->setMinValue(30);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        ZvConfigCheckWindow *window = openWithF7(w);
        QVERIFY(window);
        ZvConfigCheckModel *model = window->model();
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(window->summaryLabel()->text(), QStringLiteral("Errors: 1, warnings: 1."));
        QAbstractItemModel *shown = window->view()->model();
        QCOMPARE(shown->index(0, ZvConfigCheckModel::SeverityColumn).data().toString(), QStringLiteral("Warning"));

        // Sorted by severity, errors come first; by module, the document's order again.
        window->view()->sortByColumn(ZvConfigCheckModel::SeverityColumn, Qt::AscendingOrder);
        QCOMPARE(shown->index(0, ZvConfigCheckModel::SeverityColumn).data().toString(), QStringLiteral("Error"));
        QCOMPARE(shown->index(0, ZvConfigCheckModel::PlaceColumn).data().toString(), QStringLiteral("Channel 2 › Velocity"));
        window->view()->sortByColumn(ZvConfigCheckModel::ModuleColumn, Qt::AscendingOrder);
        // The module column holds the instance text in its tooltip.
        QCOMPARE(shown->index(0, ZvConfigCheckModel::ModuleColumn).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Device1"));

        // Several edits, one check shortly after the last.
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        velocity(doc, QStringLiteral("Device2"))->setMinValue(31);
        velocity(doc, QStringLiteral("Device2"))->setMinValue(32);
        trip(doc)->setEnabled(true);
        QVERIFY(window->refreshPending());
        QCOMPARE(resets.size(), 0);
        QTRY_COMPARE(resets.size(), 1);
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->problem(0).kind, QStringLiteral("range-order"));
        QCOMPARE(window->view()->currentIndex().row(), 0);
        // Minimum 0 clears the error. Waiting twice the refresh delay with no third reset shows
        // that the check ran once only.
        velocity(doc, QStringLiteral("Device2"))->setMinValue(0);
        QTRY_COMPARE(resets.size(), 2);
        QTest::qWait(ZvConfigCheckWindow::RefreshDelayMs * 2);
        QCOMPARE(resets.size(), 2);
        QCOMPARE(model->rowCount(), 0);
        QCOMPARE(window->summaryLabel()->text(), QStringLiteral("No problems found."));
        // With no rows, "Go to" is disabled.
        QVERIFY(!window->goToButton()->isEnabled());

        // Escape closes the list; F7 brings it back.
        QTest::keyClick(window->view(), Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Escape only hid the window, so F7 shows the same object again.
        QVERIFY(openWithF7(w) == window);
        QVERIFY(window->isVisible());
    }

    void keyboardOrder()
    {
        MainWindow w;
        QVERIFY(build(*w.storage()->config()));
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        ZvConfigCheckWindow *window = openWithF7(w);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTRY_VERIFY(window->view()->hasFocus());
        QVERIFY(!window->view()->accessibleName().isEmpty());
        // Tab from the view goes to "Go to" when it is enabled, otherwise to the button named
        // closeButton.
        QTest::keyClick(window, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), window->goToButton()->isEnabled()
                                                      ? static_cast<QWidget *>(window->goToButton())
                                                      : window->findChild<QPushButton *>(QStringLiteral("closeButton")));
    }

    // A write with errors asks first; the answer by default is No, which
    // leaves the modules alone and shows the list.
    void writeWithErrorsAsksFirst()
    {
        MainWindow w;
        HLConfig &doc = *w.storage()->config();
        QVERIFY(build(doc));
        velocity(doc)->setMinValue(30);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QString text;
        bool defaultIsNo = false;
        QTimer answer;
        // writeAllModulesCfg blocks in the message box's loop, so a timer polls every 20 ms for
        // the visible box. It stops on the first hit, records the text and default button, and
        // presses Return, which answers with the default.
        connect(&answer, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            answer.stop();
            text = box->text();
            defaultIsNo = box->defaultButton() == box->button(QMessageBox::No);
            QTest::keyClick(box, Qt::Key_Return);
        });
        answer.start(20);
        // Returns only after the box has been answered.
        w.writeAllModulesCfg();
        answer.stop();
        QVERIFY(defaultIsNo);
        // The message names the place and both values, 30 against the maximum 25.
        QVERIFY2(text.contains(QStringLiteral("Channel 2 › Velocity: The minimum 30 mm/s is above the maximum 25 mm/s")),
                 qPrintable(text));
        // Answering No starts no write; instead the check window is shown with the single problem.
        QVERIFY(!w.conCtrl()->isBusy());
        QVERIFY(w.checkAction()->checkWindow());
        QVERIFY(w.checkAction()->checkWindow()->isVisible());
        QCOMPARE(w.checkAction()->checkWindow()->model()->rowCount(), 1);
    }
};

QTEST_MAIN(TestZvConfigCheckWindow)
#include "tst_zvconfigcheckwindow.moc"
