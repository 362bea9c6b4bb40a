// The device list synchronisation dialog: detection states, adding,
// re-pointing and removing modules, each an undoable step; and the whole
// round against announced simulated modules.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QIcon>
#include <QImage>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTreeView>

#include "announcedmodules.h"
#include "devops/zvconfiguratordevsync.h"
#include "editors/hldeviceconappendmodel.h"
#include "editors/hldeviceconfigstatemodel.h"
#include "editors/hldeviceconitem.h"
#include "editors/hldevicelistsyncchangerefdialog.h"
#include "editors/hldevicelistsyncdialog.h"
#include "editors/zvmoduleinfowidget.h"
#include "uikit/zvtextcontrast.h"
#include "editorsfixture.h"
#include "hlconfig/hlerrors.h"
#include "modaldriver.h"
#include "modlink/zvdevicerefnetsvc.h"
#include "tabfixture.h"
#include "tests/devops/devopsfixture.h"
#include "uikit/hlmainwindowtracker.h"

using namespace EditorsFixture;
using StateList = QList<QSharedPointer<HLConfigDeviceStateRef>>;

namespace {

// Loopback addresses 127.0.0.n; the numbers used below only need to be distinct from one another.
QString ip(int n)
{
    return QStringLiteral("127.0.0.%1").arg(n);
}

// A device found at `address` without a live module (the reference alone
// tells which it is), reached or not.
QSharedPointer<HLConfigDeviceStateRef> found(int n, const XwError &err = XwError())
{
    // The state holds a clone of the reference and the given error, with no live module; a default
    // XwError means the device was reached.
    const XwMeas::ZvDeviceRefIpAddr ref{XwMeas::ZvModuleInfo(acquisitionModule()), QHostAddress(ip(n))};
    return QSharedPointer<HLConfigDeviceStateRef>::create(ref.clone(), err, 0, nullptr);
}

// The dialog over a document, shown and active.
class Sync
{
public:
    // The dialog has no parent and works on the document's devices controller; it is shown and
    // waited on until active, because its keyboard shortcuts fire only in the active window.
    explicit Sync(HLConfig &doc)
        : dialog(nullptr, doc.devicesCtl())
    {
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
    }

    QModelIndex cfgIndex(const HLConfigDevice *device, int column = 0) const
    {
        return dialog.cfgModel()->indexOf(device, column);
    }
    // The detected row of the device at 127.0.0.n, or of the given serial.
    QModelIndex conIndex(const QString &key, int column = 0) const
    {
        HLDeviceConAppendModel *model = dialog.conModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QSharedPointer<HLConfigDeviceStateRef> state = model->state(model->index(row, 0));
            if (state->ref()->displayText().contains(key) || state->ref()->serial() == key)
                return model->index(row, column);
        }
        return {};
    }
    void key(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The offscreen platform does not give the activation back when a
        // modal window closes; the shortcuts need it.
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        target->setFocus();
        QTest::keyClick(target, key, modifiers);
    }
    void clickRow(QTreeView *tree, const QModelIndex &index, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Clicks the centre of the row's rectangle in the viewport, so selection goes through the
        // view's own mouse handling and Ctrl extends it.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, modifiers, tree->visualRect(index).center());
    }

    HLDeviceListSyncDialog dialog;
};

// The document without its register of used ids: an undone addition keeps
// its id used, so that no later device ever takes it.
QByteArray withoutIdRegister(const QByteArray &bytes)
{
    // Parses the document, drops the register and writes it compactly, so two documents that
    // differ only in the register compare equal byte for byte.
    QJsonObject doc = QJsonDocument::fromJson(bytes).object();
    doc.remove(QStringLiteral("ObjectsIDRegister"));
    return QJsonDocument(doc).toJson(QJsonDocument::Compact);
}

// A cell whose state shows on a coloured background keeps its text readable.
void verifyReadable(const QModelIndex &index)
{
    // Each state must be readable from its text alone, without the colour.
    QVERIFY2(!index.data().toString().isEmpty(), "every state is told by text");
    const QVariant background = index.data(Qt::BackgroundRole);
    // A cell with no background keeps the palette's colours and is not checked.
    if (!background.isValid())
        return;
    const QColor back = background.value<QBrush>().color();
    const QColor fore = index.data(Qt::ForegroundRole).value<QBrush>().color();
    // The contrast between text and background colours must reach ZvTextContrast's minimum ratio.
    QVERIFY2(ZvTextContrast::ratio(fore, back) >= ZvTextContrast::MinReadableRatio,
             qPrintable(index.data().toString()));
}

} // namespace

class TestHLDeviceListSyncDialog : public QObject
{
    Q_OBJECT

    AnnouncedModules m_announced;

private Q_SLOTS:
    void initTestCase()
    {
        ModulesFixture::startServices();
        // Progress indication is switched on once for every test in this class.
        HLOpProgressIndication::instance()->setEnabled(true);
    }

    void cleanup()
    {
        // Detaches the singleton history after each test, so it never keeps following a document
        // that no longer exists.
        HLConfigModificationTracker::instance()->attach(nullptr);
    }

    void cleanupTestCase()
    {
        // The announced modules and their discovery stop first, then background tasks and the
        // devices monitor are stopped, and last the tasks are waited for.
        m_announced.stop();
        HLBgTaskLauncher::instance()->stopAll();
        HLDevicesMonitor::instance()->stop();
        HLBgTaskLauncher::instance()->waitAll();
    }

    void layoutAndActions()
    {
        HLConfig doc;
        Sync sync(doc);
        HLDeviceListSyncDialog &d = sync.dialog;
        QCOMPARE(d.windowTitle(), QStringLiteral("Device List Synchronization"));
        QStringList boxes;
        for (const char *name : {"cfgDevBox", "conDevBox", "infoBox"})
            boxes << d.findChild<QGroupBox *>(QLatin1String(name))->title();
        QCOMPARE(boxes, (QStringList{"Devices from configuration", "Detected devices", "Device info"}));
        QCOMPARE(d.cfgModel()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Devices tree"));
        QCOMPARE(d.conModel()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Devices tree"));
        // Each action is paired with the shortcut it must have; every one of them must also carry
        // an icon.
        const QList<QPair<QAction *, QString>> expected{
            {d.addAction(), "Ctrl+A"},         {d.changeAction(), "Ctrl+U"},
            {d.removeAction(), "Del"},         {d.refreshAction(), "Ctrl+Shift+R"},
            {d.removeUndetectedAction(), "Ctrl+Shift+Del"}, {d.ifaceSettingsAction(), "Ctrl+N"}};
        for (const auto &[action, keys] : expected) {
            QCOMPARE(action->shortcut(), QKeySequence(keys));
            QVERIFY(!action->icon().isNull());
        }
        QCOMPARE(d.changeAction()->text(), QStringLiteral("Change device reference..."));
        QCOMPARE(d.removeUndetectedAction()->text(), QStringLiteral("Remove all not detected devices"));
        // Nothing can be done before the first list has come.
        for (const auto &[action, keys] : expected)
            QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    }

    void detectionStatesReadableWithoutColour()
    {
        HLConfig doc;
        HLConfigDevice *twice = addModule(doc, ip(145));
        HLConfigDevice *once = addModule(doc, ip(146));
        HLConfigDevice *unreached = addModule(doc, ip(147));
        Sync sync(doc);
        // A configured module looked for but not reached comes back with an
        // error: it is not detected.
        sync.dialog.setDevStateList({found(145), found(145), found(146),
                                     found(147, HLErrors::error(HLErrors::DeviceNotFoundAny)), found(148)});
        HLDeviceConfigStateModel *cfg = sync.dialog.cfgModel();
        QCOMPARE(cfg->detectState(twice), int(HLDeviceConfigStateModel::Ambiguous));
        QCOMPARE(cfg->detectState(once), int(HLDeviceConfigStateModel::Detected));
        QCOMPARE(cfg->detectState(unreached), int(HLDeviceConfigStateModel::NotDetected));
        QCOMPARE(sync.cfgIndex(twice).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("More than one device correspond to this config record"));
        QCOMPARE(sync.cfgIndex(unreached).data(Qt::ToolTipRole).toString(), QStringLiteral("Device not detected"));
        QVERIFY(sync.cfgIndex(once).data(Qt::ToolTipRole).toString().isEmpty());
        QCOMPARE(sync.cfgIndex(once).data().toString(), once->displayName());
        // Only the unreached device counts as not detected, which gives the remove-undetected
        // action a target and enables it.
        QCOMPARE(cfg->devicesInState(HLDeviceConfigStateModel::NotDetected), QList<HLConfigDevice *>{unreached});
        QVERIFY(sync.dialog.removeUndetectedAction()->isEnabled());
        for (const HLConfigDevice *device : {twice, once, unreached})
            verifyReadable(sync.cfgIndex(device, 1));

        HLDeviceConAppendModel *con = sync.dialog.conModel();
        // Five rows: one for each state in the list, the two states of 145 included.
        QCOMPARE(con->rowCount(), 5);
        QCOMPARE(sync.conIndex(ip(146), 1).data().toString(), QStringLiteral("In configuration"));
        QCOMPARE(sync.conIndex(ip(148), 1).data().toString(), QStringLiteral("Not in configuration"));
        QCOMPARE(sync.conIndex(ip(147), 1).data().toString(), QStringLiteral("Connection Error"));
        QVERIFY(sync.conIndex(ip(147)).data(Qt::ToolTipRole).toString().contains(QStringLiteral("Connection Error! ")));
        QVERIFY(sync.conIndex(ip(146)).data(Qt::ToolTipRole).toString().contains(
            QStringLiteral("Device is present in configuration")));
        for (int row = 0; row < con->rowCount(); ++row)
            verifyReadable(con->index(row, 1));

        // A detected device the configuration already has cannot be ticked.
        const QModelIndex configured = sync.conIndex(ip(146));
        // A configured detected row is not checkable: setData refuses the tick and the row has no
        // check state at all.
        QVERIFY(!(con->flags(configured) & Qt::ItemIsUserCheckable));
        QVERIFY(!con->setData(configured, Qt::Checked, Qt::CheckStateRole));
        QVERIFY(!con->index(configured.row(), 0).data(Qt::CheckStateRole).isValid());
        QVERIFY(con->flags(sync.conIndex(ip(148))) & Qt::ItemIsUserCheckable);
        // Nor can a configured row.
        QVERIFY(!(cfg->flags(sync.cfgIndex(once)) & Qt::ItemIsUserCheckable));
    }

    // Each name shows the module's kind beside its state: an acquisition
    // module and a relay module look different, whatever their state.
    void kindShownBesideTheState()
    {
        HLConfig doc;
        HLConfigDevice *acquisition = addModule(doc, ip(141));
        HLConfigDevice *relays = addModule(doc, ip(142), relayModule());
        Sync sync(doc);
        sync.dialog.setDevStateList({found(141)});
        // The icon is 34 by 16: the kind is drawn in the left 16 pixels and the state from x 18
        // on.
        QCOMPARE(sync.dialog.cfgDevTree()->iconSize(), QSize(34, 16));
        auto image = [](const QModelIndex &index) {
            return index.data(Qt::DecorationRole).value<QIcon>().pixmap(QSize(34, 16)).toImage();
        };
        const QImage detected = image(sync.cfgIndex(acquisition));
        const QImage notDetected = image(sync.cfgIndex(relays));
        QCOMPARE(detected.size(), QSize(34, 16));
        // The left halves are the kinds, the right halves the states.
        QVERIFY(detected.copy(0, 0, 16, 16) != notDetected.copy(0, 0, 16, 16));
        QVERIFY(detected.copy(18, 0, 16, 16) != notDetected.copy(18, 0, 16, 16));
        QVERIFY(!image(sync.conIndex(ip(141))).isNull());
    }

    void addWaitsForTheListAndIsUndoable()
    {
        HLConfig doc;
        addModule(doc, ip(145));
        HLConfigModificationTracker *history = attachHistory(doc);
        const QByteArray saved = doc.saveToBytes();
        Sync sync(doc);
        // beginRefresh starts a refresh and setDevStateList delivers its list; add stays disabled
        // until a row is ticked.
        sync.dialog.beginRefresh();
        sync.dialog.setDevStateList({found(145), found(148)});
        QVERIFY(!sync.dialog.addAction()->isEnabled());
        sync.clickRow(sync.dialog.conDevTree(), sync.conIndex(ip(148)));
        // The click selects 148's row and Space ticks it.
        sync.key(sync.dialog.conDevTree(), Qt::Key_Space);
        QCOMPARE(sync.conIndex(ip(148)).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QVERIFY(sync.dialog.addAction()->isEnabled());
        // A refresh under way: the ticked row cannot be added meanwhile.
        sync.dialog.beginRefresh();
        QVERIFY(!sync.dialog.addAction()->isEnabled());
        QVERIFY(!sync.dialog.refreshAction()->isEnabled());
        sync.dialog.setDevStateList({found(145), found(148)});
        sync.dialog.conModel()->setData(sync.conIndex(ip(148)), Qt::Checked, Qt::CheckStateRole);
        QVERIFY(sync.dialog.addAction()->isEnabled());

        // Ctrl+A adds every ticked row as one history step.
        sync.key(sync.dialog.conDevTree(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(history->count(), 1);
        QCOMPARE(doc.devicesCtl()->devices().size(), 2);
        HLConfigDevice *added = doc.devicesCtl()->devices().at(1);
        QVERIFY(added->reference()->displayText().endsWith(ip(148)));
        // The new device is detected at once against the current list, with no further refresh.
        QCOMPARE(sync.dialog.cfgModel()->detectState(added), int(HLDeviceConfigStateModel::Detected));
        // The added device's row is now configured: no tick, no check box.
        QVERIFY(!sync.conIndex(ip(148)).data(Qt::CheckStateRole).isValid());
        QVERIFY(!sync.dialog.addAction()->isEnabled());
        QVERIFY(history->undo());
        // Undo restores the document except for the register of used ids, which still holds the
        // added device's id.
        QCOMPARE(withoutIdRegister(doc.saveToBytes()), withoutIdRegister(saved));
        QCOMPARE(sync.dialog.cfgModel()->rowCount(), 1);
        // Once the addition is undone, 148 is no longer configured and can be ticked again.
        QVERIFY(sync.dialog.conModel()->flags(sync.conIndex(ip(148))) & Qt::ItemIsUserCheckable);
    }

    void removeSeveralTakesTheEntriesFirst()
    {
        HLConfig doc;
        HLConfigDevice *first = addModule(doc, ip(145));
        HLConfigDevice *second = addModule(doc, ip(146));
        HLConfigDevice *third = addModule(doc, ip(147));
        HLConfigModificationTracker *history = attachHistory(doc);
        const QByteArray saved = doc.saveToBytes();
        Sync sync(doc);
        // An empty list counts as a finished refresh, so the actions are enabled and all three
        // devices are not detected.
        sync.dialog.setDevStateList({});
        QTreeView *tree = sync.dialog.cfgDevTree();
        sync.clickRow(tree, sync.cfgIndex(first));
        // Ctrl+click extends the selection to two devices, and change reference is then disabled.
        sync.clickRow(tree, sync.cfgIndex(second), Qt::ControlModifier);
        QCOMPARE(sync.dialog.selectedCfgDevices(), (QList<HLConfigDevice *>{first, second}));
        QVERIFY(!sync.dialog.changeAction()->isEnabled());

        // The driver answers the confirmation with Yes; by the time the key click returns, the box
        // has been answered and the driver is done.
        ModalDriver driver;
        driver.expectBox(QMessageBox::Yes);
        sync.key(tree, Qt::Key_Delete);
        QVERIFY(driver.done());
        QCOMPARE(driver.titles(), QStringList{QStringLiteral("Devices removal")});
        QCOMPARE(driver.boxes(),
                 QStringList{QStringLiteral(
                     "Remove all selected devices and all associated parameters from current configuration?")});
        // Removing by row would have taken the first and then the third.
        QCOMPARE(doc.devicesCtl()->devices(), QList<HLConfigDevice *>{third});
        // One command, one step of the history.
        QCOMPARE(history->count(), 1);
        // Undo, redo and undo again must each restore the full document byte for byte.
        QCOMPARE(history->undoText(), QStringLiteral("Undo: Remove devices"));
        const QByteArray removed = doc.saveToBytes();
        QVERIFY(history->undo());
        QCOMPARE(doc.saveToBytes(), saved);
        QVERIFY(history->redo());
        QCOMPARE(doc.saveToBytes(), removed);
        QVERIFY(history->undo());
        QCOMPARE(doc.saveToBytes(), saved);
    }

    void changeReference()
    {
        HLConfig doc;
        HLConfigDevice *device = addModule(doc, ip(146));
        HLConfigModificationTracker *history = attachHistory(doc);
        const QByteArray saved = doc.saveToBytes();
        Sync sync(doc);
        sync.dialog.setDevStateList({found(146), found(148)});
        sync.clickRow(sync.dialog.cfgDevTree(), sync.cfgIndex(device));
        QVERIFY(sync.dialog.changeAction()->isEnabled());

        // pick(n) builds a handler that double-clicks the row holding 127.0.0.n in the reference
        // change dialog; the double click must accept and close the dialog.
        const auto pick = [](int n) {
            return [n](QWidget *w) {
                auto *dialog = static_cast<HLDeviceListSyncChangeRefDialog *>(w);
                QCOMPARE(dialog->windowTitle(), QStringLiteral("Device reference change"));
                QVERIFY(QTest::qWaitForWindowExposed(dialog));
                QAbstractItemModel *model = dialog->view()->model();
                QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Detected devices"));
                for (int row = 0; row < model->rowCount(); ++row) {
                    const QModelIndex index = model->index(row, 0);
                    if (index.data().toString().contains(ip(n))) {
                        const QRect rect = dialog->view()->visualRect(index);
                        // As a person double-clicks: press, release, the double click, release.
                        QWidget *viewport = dialog->view()->viewport();
                        // Click, double click and release give the order of events a real double
                        // click produces.
                        QTest::mouseClick(viewport, Qt::LeftButton, {}, rect.center());
                        QTest::mouseDClick(viewport, Qt::LeftButton, {}, rect.center());
                        QTest::mouseRelease(viewport, Qt::LeftButton, {}, rect.center());
                        // The dialog is rejected before QFAIL so that a failure does not leave a
                        // modal window open and the test hung.
                        if (dialog->isVisible()) {
                            dialog->reject();
                            QFAIL("a double click accepts");
                        }
                        return;
                    }
                }
                // No row for the address: the dialog is rejected as well, then the test fails.
                dialog->reject();
                QFAIL("detected row missing");
            };
        };
        // The device it already names: nothing to do.
        ModalDriver same;
        // Picking 146, which the device already names, adds no history step.
        same.expect("HLDeviceListSyncChangeRefDialog", pick(146));
        sync.key(sync.dialog.cfgDevTree(), Qt::Key_U, Qt::ControlModifier);
        QVERIFY(same.done());
        QCOMPARE(history->count(), 0);

        ModalDriver other;
        // Picking 148 re-points the same device object: it keeps its place and stays selected, and
        // the change is one history step.
        other.expect("HLDeviceListSyncChangeRefDialog", pick(148));
        sync.key(sync.dialog.cfgDevTree(), Qt::Key_U, Qt::ControlModifier);
        QVERIFY(other.done());
        QCOMPARE(history->count(), 1);
        QCOMPARE(doc.devicesCtl()->devices(), QList<HLConfigDevice *>{device});
        QVERIFY(device->reference()->displayText().endsWith(ip(148)));
        QCOMPARE(sync.dialog.selectedCfgDevices(), QList<HLConfigDevice *>{device});
        QVERIFY(history->undo());
        QCOMPARE(doc.saveToBytes(), saved);
    }

    void synchronisesWithAnnouncedModules()
    {
        const QString nameA = AnnouncedModules::name(QStringLiteral("Sync A"));
        const QString nameC = AnnouncedModules::name(QStringLiteral("Sync C"));
        const QString serialC = AnnouncedModules::serial(QStringLiteral("SYNC-C"));
        // Discovery starts before the simulator announces two modules, on .140 and .142, with
        // serials and names tagged by the process id.
        m_announced.startDiscovery();
        QVERIFY2(m_announced.announce(
                     {QStringLiteral("%1:0,serial=%2,name=%3").arg(ip(140), AnnouncedModules::serial("SYNC-A"), nameA),
                      QStringLiteral("%1:0,serial=%2,name=%3").arg(ip(142), serialC, nameC)}),
                 "zvmodsim must announce on 127.0.0.140 and .142 (run inside scripts/netns-lo)");
        // The document is built only once discovery lists both names.
        QTRY_VERIFY_WITH_TIMEOUT(AnnouncedModules::listed({nameA, nameC}), 15000);

        // One module configured by the name it announces, one by an address
        // where nothing answers.
        HLConfig doc;
        XwError err;
        // announced is referenced by the network name it announces; silent by address .141, where
        // nothing answers.
        HLConfigDevice *announced = doc.devicesCtl()->addDevice(XwMeas::ZvDeviceRefNetSvc(nameA), err);
        HLConfigDevice *silent = addModule(doc, ip(141));
        QVERIFY(err.isSuccess());
        HLConfigModificationTracker *history = attachHistory(doc);
        QByteArray saved = doc.saveToBytes();

        ZvConfiguratorDevsync devsync;
        QString ifaceTitle;
        ModalDriver driver;
        // The whole session runs in this first step, which the driver calls from a queued call
        // while the dialog opened by startDialog is showing; the two later steps answer the modal
        // windows this step opens.
        driver.expect("HLDeviceListSyncDialog", [&](QWidget *w) {
            auto *dialog = static_cast<HLDeviceListSyncDialog *>(w);
            QCOMPARE(HLDeviceListSyncDialog::openDialog(), dialog);
            QCOMPARE(HLMainWindowTracker::instance()->current(), w);
            HLDeviceConfigStateModel *cfg = dialog->cfgModel();
            // Finds the detected row whose serial equals the key exactly; an invalid index when
            // there is none.
            const auto conRow = [dialog](const QString &serial) {
                for (HLDeviceConItem *item : dialog->conModel()->conItems()) {
                    if (item->state()->ref()->serial() == serial)
                        return dialog->conModel()->indexFromItem(item);
                }
                return QModelIndex();
            };
            // The announcements come back a moment after discovery restarts;
            // a refresh that missed one is asked again.
            for (int attempt = 0; attempt < 5; ++attempt) {
                QTRY_VERIFY_WITH_TIMEOUT(dialog->isRefreshed(), 20000);
                if (cfg->detectState(announced) == HLDeviceConfigStateModel::Detected && conRow(serialC).isValid())
                    break;
                dialog->refreshAction()->trigger();
            }
            QCOMPARE(cfg->detectState(announced), int(HLDeviceConfigStateModel::Detected));
            QCOMPARE(cfg->detectState(silent), int(HLDeviceConfigStateModel::NotDetected));
            const QModelIndex third = conRow(serialC);
            QVERIFY(third.isValid());
            QCOMPARE(dialog->conModel()->index(third.row(), 1).data().toString(), QStringLiteral("Not in configuration"));

            // Selecting it shows what the module said of itself.
            dialog->conDevTree()->selectionModel()->setCurrentIndex(
                third, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            auto *info = qobject_cast<ZvModuleInfoWidget *>(dialog->infoWgtStack()->currentWidget());
            QVERIFY(info);
            QCOMPARE(info->serialLabel()->text(), serialC);
            QVERIFY(dialog->ifaceSettingsAction()->isEnabled());
            // Its interface settings open for it; closed unwritten, nothing
            // needs a refresh.
            QSignalSpy refreshAsked(dialog, &HLDeviceListSyncDialog::refreshDevicesReq);
            // The trigger opens the interface settings window; the driver's second step records
            // its title and rejects it before the trigger returns.
            dialog->ifaceSettingsAction()->trigger();
            QCOMPARE(ifaceTitle, QStringLiteral("Interface Settings"));
            // Rejected without writing, so no refresh of the devices is asked for.
            QCOMPARE(refreshAsked.count(), 0);

            // Add checked: the third module joins the configuration.
            QVERIFY(dialog->conModel()->setData(third, Qt::Checked, Qt::CheckStateRole));
            dialog->addAction()->trigger();
            QCOMPARE(history->count(), 1);
            QCOMPARE(doc.devicesCtl()->devices().size(), 3);
            HLConfigDevice *added = doc.devicesCtl()->devices().at(2);
            QCOMPARE(added->reference()->serial(), serialC);
            QCOMPARE(cfg->detectState(added), int(HLDeviceConfigStateModel::Detected));
            QVERIFY(history->undo());
            // Undo again restores everything except the register of used ids.
            QCOMPARE(withoutIdRegister(doc.saveToBytes()), withoutIdRegister(saved));
            // From here on the saved document is the one with the used id.
            saved = doc.saveToBytes();

            // Remove all not detected: only the silent one goes.
            dialog->removeUndetectedAction()->trigger();
            QVERIFY(driver.done());
            QCOMPARE(driver.boxes(), QStringList{QStringLiteral(
                                        "Remove all not detected devices and all associated parameters from current "
                                        "configuration?")});
            QCOMPARE(doc.devicesCtl()->devices(), QList<HLConfigDevice *>{announced});
            // The removal is one step of a history that holds only this step, since the addition
            // was undone.
            QCOMPARE(history->count(), 1);
            QVERIFY(history->undo());
            QCOMPARE(doc.saveToBytes(), saved);
            // Accepting closes the dialog, so startDialog returns and the checks below run.
            dialog->accept();
        });
        driver.expect("ZvModuleIfaceSettingsDialog", [&](QWidget *w) {
            ifaceTitle = w->windowTitle();
            static_cast<QDialog *>(w)->reject();
        });
        driver.expectBox(QMessageBox::Yes);
        HLDeviceListSyncDialog::startDialog(nullptr, doc.devicesCtl(), &devsync);
        QVERIFY(driver.done());
        // Once startDialog has returned, no sync dialog remains open and devsync is not
        // refreshing.
        QVERIFY(!HLDeviceListSyncDialog::openDialog());
        QVERIFY(!devsync.isRefreshing());
    }
};

// QTEST_MAIN creates the QApplication the widgets need.
QTEST_MAIN(TestHLDeviceListSyncDialog)
#include "tst_hldevicelistsyncdialog.moc"
