/*
 * Drives the Devices tab widget end to end. The Tab helper shows and activates it over a document,
 * clicks rows and sends keys so the actions' shortcuts fire. Dialogs and message boxes opened by
 * an action are answered by ModalDriver callbacks registered before the key press, and done()
 * checks that all of them came. Documents attached to the modification tracker through
 * attachHistory let each test count undo steps and check that undo and redo restore the saved
 * bytes exactly. Some tests run a simulated module process, so connection checks and states come
 * from a live connection; initTestCase starts the services these need.
 */
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QHeaderView>
#include <QMessageBox>
#include <QSignalSpy>
#include <QToolBar>
#include <QTreeView>

#include "editors/zvdevicefilterbox.h"
#include "editors/zvdevicefilterselection.h"
#include "editors/zvdevicesconfigtreemodel.h"
#include "editors/zvdevicesconfigtreewidget.h"
#include "editorsfixture.h"
#include "hlconfig/hldeviceplugin.h"
#include "modaldriver.h"
#include "tabfixture.h"
#include "tests/devops/devopsfixture.h"
#include "uikit/hluistatewidgetsettings.h"
#include "uikit/tableviewsettings.h"
#include "xwmeas/zvacqchannelconfig.h"
#include "xwmeas/zvacqconfig.h"

using namespace EditorsFixture;
using namespace TabFixture;

// The Devices tab over a document, shown and focused, as the main window
// shows it.
class Tab
{
public:
    // Shows, activates and focuses the tab before any test sends keys, since the tab's action
    // shortcuts need the active window.
    explicit Tab(HLConfig &doc)
    {
        widget.setDevicesCtl(doc.devicesCtl());
        widget.resize(900, 300);
        widget.show();
        widget.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&widget));
        widget.setFocus();
    }

    QTreeView *view() const { return widget.view(); }
    // Display text of one cell of the tab's model.
    QString text(int row, int column) const { return widget.model()->index(row, column).data().toString(); }
    QVariant background(int row, int column) const
    {
        // Raw background role, invalid when the model sets none, so callers can test for absence
        // as well as for a brush.
        return widget.model()->index(row, column).data(Qt::BackgroundRole);
    }
    void clickRow(int row)
    {
        // Aims at the centre of the row's column 0 cell.
        const QRect rect = view()->visualRect(widget.model()->index(row, 0));
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, rect.center());
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The offscreen platform does not give the activation back when a
        // modal window closes; the tab's shortcuts need it.
        widget.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&widget));
        // The key goes to the view, which is where the tab keeps its focus.
        QTest::keyClick(view(), key, modifiers);
    }

    // Public, so tests reach the actions, model and selection directly.
    ZvDevicesConfigTreeWidget widget;
};

class TestZvDevicesConfigTreeWidget : public QObject
{
    Q_OBJECT

    static XwMeas::ZvAcqChannelConfig *channel0(const HLConfigDevice *device) { return zv(device)->acq()->channel(0); }

private Q_SLOTS:
    void initTestCase()
    {
        ModulesFixture::startServices();
        // Progress indication is switched on; addedByAddressAfterCheck listens to its opShown
        // signal during the connection check.
        HLOpProgressIndication::instance()->setEnabled(true);
    }

    void cleanup()
    {
        // The global tracker is attached to nothing after every test, since each test's document
        // goes out of scope when the test ends.
        HLConfigModificationTracker::instance()->attach(nullptr);
    }

    void cleanupTestCase()
    {
        // Background tasks and the devices monitor are stopped, then the tasks are waited for,
        // before the test application exits.
        HLBgTaskLauncher::instance()->stopAll();
        HLDevicesMonitor::instance()->stop();
        HLBgTaskLauncher::instance()->waitAll();
    }

    void actionsAndLayout()
    {
        HLConfig doc;
        addModule(doc, QStringLiteral("127.0.0.130"));
        {
            Tab tab(doc);
            ZvDevicesConfigTreeWidget &w = tab.widget;
            QCOMPARE(w.view()->objectName(), QStringLiteral("devicesView"));
            // The view is the focus proxy, so focusing the tab puts key presses on the view.
            QCOMPARE(w.focusProxy(), static_cast<QWidget *>(w.view()));
            QCOMPARE(w.view()->model(), static_cast<QAbstractItemModel *>(w.model()));
            const QList<QAction *> actions{w.addDeviceAction(), w.changeDeviceAction(), w.removeDeviceAction()};
            // The side tool bar holds exactly these three actions, in this order.
            QCOMPARE(w.findChild<QToolBar *>(QStringLiteral("sideToolBar"))->actions(), actions);
            QStringList names, texts;
            for (QAction *action : actions) {
                names << action->objectName();
                texts << action->text();
                QVERIFY(!action->icon().isNull());
            }
            QCOMPARE(names, (QStringList{"actionAddDevice", "actionChangeDevice", "actionRemoveDevice"}));
            QCOMPARE(texts, (QStringList{"Add Device", "Change device reference", "Remove Device"}));
            QCOMPARE(w.addDeviceAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
            QCOMPARE(w.changeDeviceAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+U")));
            QCOMPARE(w.removeDeviceAction()->shortcut(), QKeySequence(Qt::Key_Delete));

            // Remove and Change need a selected entry and an editable tab.
            QVERIFY(w.addDeviceAction()->isEnabled());
            QVERIFY(!w.removeDeviceAction()->isEnabled());
            tab.clickRow(0);
            QVERIFY(w.removeDeviceAction()->isEnabled());
            QVERIFY(w.changeDeviceAction()->isEnabled());
            w.setEditable(false);
            QVERIFY(!w.removeDeviceAction()->isEnabled());
            QVERIFY(!w.changeDeviceAction()->isEnabled());
            // A read-only tab disables Add as well, not only the actions that depend on the
            // selection.
            QVERIFY(!w.addDeviceAction()->isEnabled());
            w.setEditable(true);
            // This width is saved when the tab is destroyed at the end of the block; a new tab
            // must show it again.
            w.view()->header()->resizeSection(0, 171);
        }
        // The header is kept under the tab's own name.
        const HLUiStateWidgetSettings state(QStringLiteral("ZvDevicesConfigTreeWidget"));
        // Seven columns are stored, matching the model's columns.
        QCOMPARE(state.value(QStringLiteral("TreeViewColumnCnt")).toInt(), 7);
        Tab again(doc);
        QCOMPARE(again.view()->header()->sectionSize(0), 171);
    }

    void addedByAddressAfterCheck()
    {
        ZvSimProcess sim;
        QVERIFY(sim.start({QStringLiteral("127.0.0.100:502,serial=SIM-100")}));
        HLConfig doc;
        HLConfigModificationTracker *history = attachHistory(doc);
        Tab tab(doc);
        ModalDriver driver;
        // Starts true, so the test fails unless opShown fired and found the dialog disabled.
        bool enabledDuringCheck = true;
        QString boxTitle, boxText;
        driver.expect("HLDeviceManualAddDialog", [&](QWidget *w) {
            auto *dialog = static_cast<HLDeviceManualAddDialog *>(w);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Manual device addition"));
            // 1500 is the connection timeout, which later appears as ConTout in the saved JSON.
            enterAddress(dialog, QStringLiteral("127.0.0.100"), 1500);
            QObject probe;
            connect(HLOpProgressIndication::instance(), &HLOpProgressIndication::opShown, &probe,
                    [&] { enabledDuringCheck = dialog->isEnabled(); });
            click(dialog, "checkConnectionButton");
            // Once the check has returned, the dialog is enabled again.
            QVERIFY(dialog->isEnabled());
            QTest::mouseClick(okButton(dialog), Qt::LeftButton);
        });
        // The second expected modal is the box reporting the check result; its title and text are
        // recorded and the box is accepted.
        driver.expect("QMessageBox", [&](QWidget *w) {
            boxTitle = w->windowTitle();
            boxText = static_cast<QMessageBox *>(w)->text();
            static_cast<QMessageBox *>(w)->accept();
        });
        QSignalSpy errors(HLErrorIndication::instance(), &HLErrorIndication::error);
        // Ctrl+A triggers Add Device; both callbacks run inside this call.
        tab.key(Qt::Key_A, Qt::ControlModifier);
        QVERIFY(driver.done());
        QCOMPARE(errors.count(), 0);
        // The dialog was disabled while the check's progress was shown.
        QVERIFY(!enabledDuringCheck);
        QCOMPARE(boxTitle, QStringLiteral("Check device connection"));
        QCOMPARE(boxText, QStringLiteral("Connection check done successfully!"));

        // The saved document must hold one module with the entered address and timeout.
        const QJsonArray devices = devicesJson(doc.saveToBytes());
        QCOMPARE(devices.size(), 1);
        const QJsonObject ip = devices.at(0)[QStringLiteral("DevRef")][QStringLiteral("IP")].toObject();
        QCOMPARE(ip.value(QStringLiteral("IPv4Addr")).toString(), QStringLiteral("127.0.0.100"));
        QCOMPARE(ip.value(QStringLiteral("ConTout")).toInt(), 1500);
        // One step of the history, and the new module is the selected row.
        QCOMPARE(history->count(), 1);
        QCOMPARE(tab.widget.selectedDevice(), doc.devicesCtl()->devices().value(0));
        QCOMPARE(tab.text(0, 2), QStringLiteral("127.0.0.100"));
        // Redo brings back the very module, its id too: whatever names
        // Device1 finds it again.
        const QByteArray added = doc.saveToBytes();
        // Undo removes the added module, so the table is empty.
        QVERIFY(history->undo());
        QCOMPARE(tab.widget.model()->rowCount(), 0);
        const QByteArray undone = doc.saveToBytes();
        // Two rounds: each redo must give the same bytes as the first addition, with the instance
        // text Device1, and each undo must give the empty document again.
        for (int round = 0; round < 2; ++round) {
            QVERIFY(history->redo());
            QCOMPARE(doc.saveToBytes(), added);
            QCOMPARE(doc.devicesCtl()->devices().value(0)->instanceText(), QStringLiteral("Device1"));
            QVERIFY(history->undo());
            QCOMPARE(doc.saveToBytes(), undone);
        }
    }

    void changeKeepsPlaceAndChannels()
    {
        HLConfig doc;
        HLConfigModificationTracker *history = attachHistory(doc);
        // Three modules; the middle one is the entry that gets changed.
        for (int n = 102; n <= 104; ++n)
            addModule(doc, QStringLiteral("127.0.0.%1").arg(n));
        HLConfigDevice *middle = doc.devicesCtl()->devices().at(1);
        // A custom channel name on the middle module must survive the change of reference.
        channel0(middle)->setCustomName(QStringLiteral("bearing"));
        const QByteArray before = doc.saveToBytes();
        Tab tab(doc);
        // Row 1 is selected, so Change works on the middle module.
        tab.clickRow(1);

        ModalDriver driver;
        driver.expect("HLDeviceManualAddDialog", [&](QWidget *w) {
            auto *dialog = static_cast<HLDeviceManualAddDialog *>(w);
            // It starts from the entry being changed.
            QCOMPARE(dialog->deviceTypeCombo()->currentText(), middle->plugin()->name());
            QCOMPARE(dialog->moduleWidget()->methodId(), ZvModuleManualAddWidget::ipAddrId());
            QCOMPARE(dialog->moduleWidget()->ipAddrWidget()->addressEdit()->text(), QStringLiteral("127.0.0.103"));
            // Only the address is changed in the dialog.
            replaceText(dialog->moduleWidget()->ipAddrWidget()->addressEdit(), QStringLiteral("127.0.0.105"));
            QTest::mouseClick(okButton(dialog), Qt::LeftButton);
        });
        tab.key(Qt::Key_U, Qt::ControlModifier);
        QVERIFY(driver.done());

        // The same object sits at index 1, so the entry was re-pointed, not replaced by a new one.
        QCOMPARE(doc.devicesCtl()->devices().at(1), middle);
        QCOMPARE(tab.text(1, 2), QStringLiteral("127.0.0.105"));
        QCOMPARE(tab.widget.selectedDevice(), middle);
        QCOMPARE(channel0(middle)->customName(), QStringLiteral("bearing"));
        const QJsonArray was = devicesJson(before);
        const QJsonArray now = devicesJson(doc.saveToBytes());
        QCOMPARE(now.size(), 3);
        // The Config part of every entry is unchanged; only the middle entry's DevRef differs.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(now.at(i)[QStringLiteral("Config")], was.at(i)[QStringLiteral("Config")]);
        QCOMPARE(now.at(1)[QStringLiteral("DevRef")][QStringLiteral("IP")][QStringLiteral("IPv4Addr")].toString(),
                 QStringLiteral("127.0.0.105"));
        // The neighbours are entirely unchanged.
        QCOMPARE(now.at(0), was.at(0));
        QCOMPARE(now.at(2), was.at(2));

        // The change is one history step, and undoing it restores the exact bytes.
        QCOMPARE(history->count(), 1);
        QVERIFY(history->undo());
        QCOMPARE(doc.saveToBytes(), before);
    }

    void removeAsksAndUndoRestores()
    {
        HLConfig doc;
        HLConfigModificationTracker *history = attachHistory(doc);
        for (int n = 106; n <= 108; ++n)
            addModule(doc, QStringLiteral("127.0.0.%1").arg(n));
        // Both a channel name and the module's own name are set, so the undo must bring back names
        // as well.
        channel0(doc.devicesCtl()->devices().at(1))->setCustomName(QStringLiteral("bearing"));
        doc.devicesCtl()->devices().at(1)->setCustomName(QStringLiteral("pump"));
        const QByteArray before = doc.saveToBytes();
        Tab tab(doc);
        tab.clickRow(1);

        ModalDriver driver;
        // The first answer is No: nothing is removed and no history step is recorded.
        driver.expectBox(QMessageBox::No);
        tab.key(Qt::Key_Delete);
        QVERIFY(driver.done());
        QCOMPARE(driver.boxes(),
                 QStringList{"Remove selected device and all associated parameters from current configuration?"});
        QCOMPARE(driver.titles(), QStringList{"Device removal"});
        QCOMPARE(doc.saveToBytes(), before);
        QCOMPARE(history->count(), 0);

        // The answer Yes removes the middle module, so the third one moves up to row 1.
        driver.expectBox(QMessageBox::Yes);
        tab.key(Qt::Key_Delete);
        QVERIFY(driver.done());
        const QJsonArray left = devicesJson(doc.saveToBytes());
        QCOMPARE(left.size(), 2);
        QCOMPARE(tab.widget.model()->rowCount(), 2);
        QCOMPARE(tab.text(1, 2), QStringLiteral("127.0.0.108"));
        QCOMPARE(history->count(), 1);

        // The undo brings the entry back whole (id, names, configuration)
        // and in its place.
        QVERIFY(history->undo());
        QCOMPARE(doc.saveToBytes(), before);
        QCOMPARE(tab.text(1, 2), QStringLiteral("127.0.0.107"));
        QCOMPARE(tab.text(2, 2), QStringLiteral("127.0.0.108"));
        // The restored entry is selected again.
        QCOMPARE(tab.widget.selectedDevice(), doc.devicesCtl()->devices().at(1));

        // Removing the last entry and undoing gives the very same document.
        const QByteArray beforeLast = doc.saveToBytes();
        driver.expectBox(QMessageBox::Yes);
        tab.key(Qt::Key_Delete);
        QVERIFY(driver.done());
        QCOMPARE(devicesJson(doc.saveToBytes()).size(), 2);
        QVERIFY(history->undo());
        QCOMPARE(doc.saveToBytes(), beforeLast);
    }

    // F2 on a row edits the module's own name; one undoable modification,
    // and the name is the module's name in the filter box and the tables.
    void renamedByKeyboard()
    {
        HLConfig doc;
        HLConfigModificationTracker *history = attachHistory(doc);
        addModule(doc, QStringLiteral("127.0.0.121"));
        HLConfigDevice *second = addModule(doc, QStringLiteral("127.0.0.122"));
        ZvDeviceFilterBox box;
        box.setDevicesCtl(doc.devicesCtl());
        const QByteArray before = doc.saveToBytes();
        Tab tab(doc);
        // The name column is taken from the model instead of a fixed index.
        const int nameColumn = tab.widget.model()->nameColumn();
        QVERIFY(nameColumn >= 0);
        QCOMPARE(tab.widget.model()->headerData(nameColumn, Qt::Horizontal).toString(), QStringLiteral("Name"));
        // Index 0 of the filter box is the all-modules entry, so the second module sits at index
        // 2; without a custom name it shows its type and address.
        QCOMPARE(box.itemText(2), QStringLiteral("Rovas-ICP (IP: 127.0.0.122)"));
        tab.clickRow(1);

        tab.key(Qt::Key_F2);
        // F2 opens the in-place editor, which takes the focus, so the editor is found as the
        // application's focus widget.
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("Pump 1 DE"));
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits once the key has been handled.
        QTRY_COMPARE(second->customName(), QStringLiteral("Pump 1 DE"));
        QCOMPARE(tab.text(1, nameColumn), QStringLiteral("Pump 1 DE"));
        QCOMPARE(devicesJson(doc.saveToBytes()).at(1).toObject().value(QStringLiteral("Config")).toObject()
                     .value(QStringLiteral("CustomName")).toString(),
                 QStringLiteral("Pump 1 DE"));
        // The filter box shows the new custom name.
        QCOMPARE(box.itemText(2), QStringLiteral("Pump 1 DE"));
        QCOMPARE(history->count(), 1);
        const QByteArray after = doc.saveToBytes();
        QVERIFY(history->undo());
        QCOMPARE(doc.saveToBytes(), before);
        // Undo restores the filter box text as well as the document.
        QCOMPARE(box.itemText(2), QStringLiteral("Rovas-ICP (IP: 127.0.0.122)"));
        QVERIFY(history->redo());
        QCOMPARE(doc.saveToBytes(), after);
    }

    void statesFollowTheModule()
    {
        ModulesFixture m;
        // The simulated module is started with a firmware option; its serial SIM-110 appears once
        // it is connected.
        QVERIFY(m.start(110, {QStringLiteral("fw=2.3.4")}));
        {
            Tab tab(*m.doc);
            const QBrush disabled = TableViewSettings::instance()->disabledBrush();
            QCOMPARE(tab.text(0, 3), QStringLiteral("No Connection"));
            // Before connecting, serial and firmware are empty on the disabled background.
            QCOMPARE(tab.text(0, 4), QString());
            QCOMPARE(tab.text(0, 5), QString());
            QCOMPARE(tab.background(0, 4).value<QBrush>(), disabled);

            m.ctrl->allDevsOpenConnection();
            // The state arrives asynchronously, so it is polled until it changes.
            QTRY_COMPARE(tab.text(0, 3), QStringLiteral("Connected"));
            QCOMPARE(tab.text(0, 4), QStringLiteral("SIM-110"));
            QCOMPARE(tab.text(0, 5), QStringLiteral("2.3.4"));
            QVERIFY(!tab.background(0, 4).isValid());
            QCOMPARE(tab.background(0, 3).value<QBrush>(), TableViewSettings::instance()->goodBrush());

            // The module stops: Error, and nothing is known of it; it comes back.
            m.sim.stop();
            // Waits longer than the default five seconds of QTRY for the loss to be noticed.
            QTRY_COMPARE_WITH_TIMEOUT(tab.text(0, 3), QStringLiteral("Error"), 8000);
            QCOMPARE(tab.text(0, 4), QString());
            QCOMPARE(tab.background(0, 4).value<QBrush>(), disabled);
            // The module restarts with a new firmware version, which the row must read again.
            QVERIFY(m.sim.start({ModulesFixture::address(110) + QStringLiteral(":502,serial=SIM-110,fw=2.3.5")}));
            QTRY_COMPARE_WITH_TIMEOUT(tab.text(0, 3), QStringLiteral("Connected"), 10000);
            QCOMPARE(tab.text(0, 5), QStringLiteral("2.3.5"));

            m.ctrl->allDevsCloseConnection();
            // Closing is checked without waiting, so the row changes during the close call itself.
            QCOMPARE(tab.text(0, 3), QStringLiteral("No Connection"));
            QCOMPARE(tab.text(0, 4), QString());
        }
        // The simulation stops only after the tab block has ended and the tab is destroyed.
        m.stop();
    }

    void filterBoxFollowsTheEntries()
    {
        HLConfig doc;
        attachHistory(doc);
        addModule(doc, QStringLiteral("127.0.0.116"));
        HLConfigDevice *second = addModule(doc, QStringLiteral("127.0.0.117"));
        ZvDeviceFilterBox box;
        box.setDevicesCtl(doc.devicesCtl());
        // Selecting the second module makes the box show index 2.
        box.selection()->setDevice(second);
        QCOMPARE(box.currentIndex(), 2);
        Tab tab(doc);
        tab.clickRow(1);

        ModalDriver driver;
        driver.expect("HLDeviceManualAddDialog", [&](QWidget *w) {
            auto *dialog = static_cast<HLDeviceManualAddDialog *>(w);
            replaceText(dialog->moduleWidget()->ipAddrWidget()->addressEdit(), QStringLiteral("127.0.0.118"));
            QTest::mouseClick(okButton(dialog), Qt::LeftButton);
        });
        tab.key(Qt::Key_U, Qt::ControlModifier);
        QVERIFY(driver.done());
        // Re-pointed: same entry, same place, new text.
        QCOMPARE(box.currentIndex(), 2);
        QCOMPARE(box.selection()->device(), second);
        QCOMPARE(box.currentText(), second->displayName());
        QVERIFY(box.currentText().contains(QStringLiteral("127.0.0.118")));
        second->setCustomName(QStringLiteral("pump"));
        QCOMPARE(box.currentText(), QStringLiteral("pump"));

        driver.expectBox(QMessageBox::Yes);
        tab.key(Qt::Key_Delete);
        QVERIFY(driver.done());
        // Removing the selected entry sends the box back to index 0; two entries are left, the
        // all-modules entry and the remaining module.
        QCOMPARE(box.currentIndex(), 0);
        QCOMPARE(box.currentText(), QStringLiteral("All Modules"));
        QCOMPARE(box.selection()->device(), nullptr);
        QCOMPARE(box.count(), 2);
    }
};

QTEST_MAIN(TestZvDevicesConfigTreeWidget)
#include "tst_zvdevicesconfigtreewidget.moc"
