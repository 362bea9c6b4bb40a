/*
 * Drives the manual add/change dialog through its widgets and checks how it validates addresses,
 * network names and time-outs, which choices it remembers, and its connection-check and
 * interface-settings actions. Each test builds a fresh HLConfig and opens a dialog with
 * openDialog. It then reads the OK button, reference(), and the edits' text, style sheets and tool
 * tips. Modal windows opened along the way are handled by a ModalDriver, and reported errors are
 * caught by a QSignalSpy on HLErrorIndication::error. initTestCase starts the module services
 * once, and cleanupTestCase stops the background tasks and the devices monitor before waiting for
 * them.
 */
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTreeView>

#include "devopsui/zvmoduleifacesettingsdialog.h"
#include "hlconfig/hldeviceplugin.h"
#include "xwmeas/deviceinfo.h"
#include "xwmeas/devicetypeinfo.h"
#include "editors/zvdevicesconfigtreewidget.h"
#include "editorsfixture.h"
#include "modaldriver.h"
#include "tabfixture.h"
#include "tests/devops/devopsfixture.h"
#include "uikit/hluistatewidgetsettings.h"

using namespace EditorsFixture;
using namespace TabFixture;

// The manual add/change dialog on its own: what it accepts, where it
// starts, and its two actions against simulated modules.
class TestHLDeviceManualAddDialog : public QObject
{
    Q_OBJECT

    // A shown, active dialog for a new entry.
    static std::unique_ptr<HLDeviceManualAddDialog> openDialog(HLConfig &doc, HLConfigDevice *device = nullptr)
    {
        // The dialog has no parent, so the returned unique_ptr alone deletes it. A non-null device
        // opens the dialog on that existing entry, as timeoutIsCapped shows through its prefilled
        // name and time-out.
        auto dialog = std::make_unique<HLDeviceManualAddDialog>(nullptr, doc.devicesCtl(), device);
        dialog->show();
        dialog->activateWindow();
        // A dialog that never becomes active only gets a warning and is still returned, so the
        // test fails later on its own checks rather than here.
        if (!QTest::qWaitForWindowActive(dialog.get()))
            qWarning("dialog not active");
        return dialog;
    }

private Q_SLOTS:
    void initTestCase()
    {
        ModulesFixture::startServices();
        // Progress indication is switched on so that the connection check publishes an operation
        // with a cancel trigger, which cancelledCheckReturnsWithinTimeout catches through opShown.
        HLOpProgressIndication::instance()->setEnabled(true);
    }

    void cleanupTestCase()
    {
        // Both stops are requested before waitAll, so the final wait covers whatever either of
        // them left running.
        HLBgTaskLauncher::instance()->stopAll();
        HLDevicesMonitor::instance()->stop();
        HLBgTaskLauncher::instance()->waitAll();
    }

    void refusesAddressesNoModuleHas_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("unspecified") << "0.0.0.0" << false;
        QTest::newRow("broadcast") << "255.255.255.255" << false;
        QTest::newRow("first multicast") << "224.0.0.1" << false;
        QTest::newRow("last multicast") << "239.255.255.255" << false;
        QTest::newRow("last below multicast") << "223.255.255.255" << true;
        QTest::newRow("default") << "192.168.0.1" << true;
        QTest::newRow("leading zeros") << "010.000.000.001" << true;
    }

    void refusesAddressesNoModuleHas()
    {
        QFETCH(QString, address);
        QFETCH(bool, accepted);
        HLConfig doc;
        auto dialog = openDialog(doc);
        enterAddress(dialog.get(), QStringLiteral("10.0.0.1"));
        QVERIFY(okButton(dialog.get())->isEnabled());
        replaceText(dialog->moduleWidget()->ipAddrWidget()->addressEdit(), address);
        QCOMPARE(okButton(dialog.get())->isEnabled(), accepted);
        QCOMPARE(dialog->checkConnectionAction()->isEnabled(), accepted);
        QCOMPARE(dialog->reference() != nullptr, accepted);
    }

    // An empty name disables OK and typing restores it. The reference built afterwards has type
    // zv_netsvc and carries the name under NetSvc/InstanceName in its JSON.
    void networkNameNeedsText()
    {
        HLConfig doc;
        auto dialog = openDialog(doc);
        chooseMethod(dialog.get(), ZvModuleManualAddWidget::netSvcId());
        QLineEdit *name = dialog->moduleWidget()->netSvcWidget()->nameEdit();
        replaceText(name, QString());
        QVERIFY(!okButton(dialog.get())->isEnabled());
        QTest::keyClicks(name, QStringLiteral("pump-1"));
        QVERIFY(okButton(dialog.get())->isEnabled());
        const std::unique_ptr<XwMeas::DeviceRef> ref = dialog->reference();
        QCOMPARE(ref->refType(), QStringLiteral("zv_netsvc"));
        QCOMPARE(ref->toJson()[QStringLiteral("NetSvc")][QStringLiteral("InstanceName")].toString(),
                 QStringLiteral("pump-1"));
    }

    // A name longer than the 64 bytes a module keeps stays whole and red;
    // OK waits until it fits. Cyrillic letters take two bytes each.
    void networkNameLongerThanAModuleKeeps_data()
    {
        // Worked sizes: 64 'p' letters are 64 bytes and pass, and 65 are refused. 32 letters
        // U+043D take 64 bytes in UTF-8 and pass, while 33 take 66 and are refused.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("64 Latin letters") << QString(64, QLatin1Char('p')) << true;
        QTest::newRow("65 Latin letters") << QString(65, QLatin1Char('p')) << false;
        QTest::newRow("32 Cyrillic letters") << QString(32, QChar(0x43D)) << true;
        QTest::newRow("33 Cyrillic letters") << QString(33, QChar(0x43D)) << false;
    }

    // The text is never shortened: name->text() equals the typed string in every row. Only the
    // colour, OK and reference() follow the length, and the tool tip names the 64-byte limit
    // whatever was typed.
    void networkNameLongerThanAModuleKeeps()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        HLConfig doc;
        auto dialog = openDialog(doc);
        chooseMethod(dialog.get(), ZvModuleManualAddWidget::netSvcId());
        QLineEdit *name = dialog->moduleWidget()->netSvcWidget()->nameEdit();
        replaceText(name, typed);
        QCOMPARE(name->text(), typed);
        QCOMPARE(okButton(dialog.get())->isEnabled(), accepted);
        QCOMPARE(dialog->reference() != nullptr, accepted);
        QCOMPARE(name->styleSheet(), accepted ? QStringLiteral("QLineEdit { color: darkGreen }")
                                              : QStringLiteral("QLineEdit { color: darkRed }"));
        QVERIFY(name->toolTip().contains(QStringLiteral("64 bytes")));
    }

    // An address that is none, typed into the dialog the Devices tab opens:
    // the text stays as typed and red, OK stays disabled (a click and
    // Return do nothing), and the document gains no module.
    void addressOutOfRangeAddsNothing_data()
    {
        // Each row is a string no IPv4 address matches: an octet above 255, or a fifth octet.
        QTest::addColumn<QString>("typed");
        QTest::newRow("last octet 256") << "127.0.0.256";
        QTest::newRow("octet 300") << "127.0.300.1";
        QTest::newRow("five octets") << "127.0.0.1.1";
    }

    // Ctrl+A on the tab's view opens the dialog modally, so every check on it runs inside the
    // ModalDriver callback and copies its findings into locals. The callback rejects the dialog at
    // the end so the modal loop returns and the test can go on.
    void addressOutOfRangeAddsNothing()
    {
        QFETCH(QString, typed);
        HLConfig doc;
        HLConfigModificationTracker *history = attachHistory(doc);
        ZvDevicesConfigTreeWidget tab;
        tab.setDevicesCtl(doc.devicesCtl());
        tab.show();
        tab.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&tab));
        // These bytes are taken before the dialog opens, so the later comparison proves the dialog
        // left the document untouched, not merely free of devices.
        const QByteArray saved = doc.saveToBytes();
        ModalDriver driver;
        QString shown;
        // okEnabled starts true and stillOpen false, so a callback that never runs fails both
        // checks instead of passing them.
        bool okEnabled = true;
        bool stillOpen = false;
        QString tip;
        driver.expect("HLDeviceManualAddDialog", [&](QWidget *w) {
            auto *dialog = static_cast<HLDeviceManualAddDialog *>(w);
            enterAddress(dialog, typed);
            HLIPv4AddrEdit *edit = dialog->moduleWidget()->ipAddrWidget()->addressEdit();
            shown = edit->text();
            tip = edit->toolTip();
            QCOMPARE(edit->styleSheet(), QStringLiteral("QLineEdit { color: darkRed }"));
            okEnabled = okButton(dialog)->isEnabled();
            QTest::mouseClick(okButton(dialog), Qt::LeftButton);
            QTest::keyClick(edit, Qt::Key_Return);
            // Lets any accept caused by the click or by Return take effect before visibility is
            // read.
            QCoreApplication::processEvents();
            stillOpen = dialog->isVisible();
            dialog->reject();
        });
        // The view gets focus so that the Ctrl+A shortcut reaches the tab.
        tab.view()->setFocus();
        QTest::keyClick(tab.view(), Qt::Key_A, Qt::ControlModifier);
        QTRY_VERIFY(driver.done());
        // Waits for the modal dialog to be gone, so the document is read only after its loop has
        // ended.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(shown, typed);
        QVERIFY(!okEnabled);
        QVERIFY(stillOpen);
        QVERIFY2(tip.contains(QStringLiteral("0 … 255")), qPrintable(tip));
        QCOMPARE(devicesJson(doc.saveToBytes()).size(), 0);
        QCOMPARE(doc.saveToBytes(), saved);
        QCOMPARE(history->count(), 0);
        // Detaches the tracker before the test's locals are destroyed.
        history->attach(nullptr);
    }

    // A time-out typed beyond its range stays as typed, red, and keeps OK
    // disabled; one from a file is shown at the one-minute cap.
    void timeoutIsCapped()
    {
        HLConfig doc;
        XwError err;
        // A 999999 ms time-out is stored through devicesCtl, so it reaches the dialog the way a
        // loaded value would, bypassing the dialog's own range.
        const XwMeas::ZvDeviceRefNetSvc slow{XwMeas::ZvModuleInfo(acquisitionModule()), QStringLiteral("pump-2"), 999999};
        HLConfigDevice *device = doc.devicesCtl()->addDevice(slow, err);
        QVERIFY(err.isSuccess());
        auto dialog = openDialog(doc, device);
        QCOMPARE(dialog->moduleWidget()->methodId(), ZvModuleManualAddWidget::netSvcId());
        QCOMPARE(dialog->moduleWidget()->netSvcWidget()->nameEdit()->text(), QStringLiteral("pump-2"));
        HLNumberEdit *box = dialog->moduleWidget()->netSvcWidget()->timeoutBox();
        // The stored 999999 is shown as 60000, and the reference built from the untouched dialog
        // carries 60000 as well.
        QCOMPARE(box->intValue(), 60000);
        QCOMPARE(dialog->reference()->toJson()[QStringLiteral("NetSvc")][QStringLiteral("ConTout")].toInt(), 60000);

        // A typed value is not clamped: the box keeps 999999 as its text and reports itself
        // invalid, while OK and reference() follow that validity.
        replaceValue(box, 999999);
        QCOMPARE(box->text(), QStringLiteral("999999"));
        QVERIFY(!box->isValid());
        QVERIFY(!okButton(dialog.get())->isEnabled());
        QVERIFY(!dialog->reference());
        QCOMPARE(box->toolTip(), QStringLiteral("Allowed: 100 … 60000"));
        QCOMPARE(box->minimum(), 100.0);
        QCOMPARE(box->maximum(), 60000.0);
        // 2000 lies inside 100 … 60000, so OK returns and the reference carries exactly 2000.
        replaceValue(box, 2000);
        QVERIFY(okButton(dialog.get())->isEnabled());
        QCOMPARE(dialog->reference()->toJson()[QStringLiteral("NetSvc")][QStringLiteral("ConTout")].toInt(), 2000);
    }

    void remembersTheLastChoice()
    {
        HLConfig doc;
        {
            // The first dialog sits in its own scope, so it is accepted and destroyed before the
            // stored settings are read. End selects the last entry in the type combo.
            auto dialog = openDialog(doc);
            dialog->deviceTypeCombo()->setFocus();
            QTest::keyClick(dialog->deviceTypeCombo(), Qt::Key_End);
            enterAddress(dialog.get(), QStringLiteral("127.0.0.131"), 2500);
            QTest::mouseClick(okButton(dialog.get()), Qt::LeftButton);
            QCOMPARE(dialog->result(), int(QDialog::Accepted));
        }
        // The type name is read back rather than written out, because it is whatever entry End
        // selected.
        const QString lastType = HLUiStateWidgetSettings(QStringLiteral("HLDeviceManualAddDialog"))
                                     .value(QStringLiteral("DeviceType")).toString();
        const HLUiStateWidgetSettings module(QStringLiteral("ZvModuleManualAddWidget"));
        const HLUiStateWidgetSettings ip(QStringLiteral("ZvModuleManualAddIpAddrConfigWidget"));
        // Settings are kept per widget class: the connection method under ConMethod, and the
        // address and time-out under IpAddr and ConTout. After an address was entered, the method
        // stored is eth_ip.
        QCOMPARE(module.value(QStringLiteral("ConMethod")).toString(), QStringLiteral("eth_ip"));
        QCOMPARE(ip.value(QStringLiteral("IpAddr")).toString(), QStringLiteral("127.0.0.131"));
        QCOMPARE(ip.value(QStringLiteral("ConTout")).toInt(), 2500);

        // A second dialog on the same document starts from those settings: last type selected,
        // address filled in, and a reference of that type already available.
        auto dialog = openDialog(doc);
        QCOMPARE(dialog->deviceTypeCombo()->currentText(), lastType);
        QCOMPARE(dialog->deviceTypeCombo()->currentIndex(), dialog->deviceTypeCombo()->count() - 1);
        QCOMPARE(dialog->plugin()->name(), lastType);
        QCOMPARE(dialog->moduleWidget()->ipAddrWidget()->addressEdit()->text(), QStringLiteral("127.0.0.131"));
        QCOMPARE(dialog->reference()->info()->type()->typeName(), lastType);
    }

    void checkOfUnreachableAddress()
    {
        HLConfig doc;
        auto dialog = openDialog(doc);
        enterAddress(dialog.get(), QStringLiteral("127.0.0.101"), 1000);
        ModalDriver driver;
        QSignalSpy errors(HLErrorIndication::instance(), &HLErrorIndication::error);
        click(dialog.get(), "checkConnectionButton");
        QCOMPARE(errors.count(), 1);
        const auto descr = errors.at(0).at(0).value<QSharedPointer<const HLErrorDescription>>();
        QCOMPARE(descr->text, QStringLiteral("Cannot open specified device"));
        QVERIFY(descr->error.isError());
        QCOMPARE(driver.boxes(), QStringList());
        QVERIFY(dialog->isEnabled());
    }

    void cancelledCheckReturnsWithinTimeout()
    {
        ZvSimProcess sim;
        QVERIFY(sim.start({QStringLiteral("127.0.0.114:502,hang")}));
        HLConfig doc;
        auto dialog = openDialog(doc);
        const int timeoutMs = 2000;
        enterAddress(dialog.get(), QStringLiteral("127.0.0.114"), timeoutMs);
        ModalDriver driver;
        QSignalSpy errors(HLErrorIndication::instance(), &HLErrorIndication::error);
        // The progress dialog's Cancel, once the check is under way.
        QObject probe;
        bool cancelled = false;
        connect(HLOpProgressIndication::instance(), &HLOpProgressIndication::opShown, &probe, [&](HLOpInfo op) {
            QCOMPARE(op.id, QStringLiteral("hl_devref_check_con"));
            QVERIFY(op.cancelTrigger);
            // The cancel comes 200 ms after the operation is shown, well inside the 2000 ms
            // connection time-out.
            QTimer::singleShot(200, &probe, [&] {
                cancelled = true;
                HLOpProgressIndication::instance()->onOpCancelRequest();
            });
        });
        QElapsedTimer elapsed;
        elapsed.start();
        click(dialog.get(), "checkConnectionButton");
        QVERIFY(cancelled);
        // Back within the connection time-out (and some scheduling slack).
        QVERIFY2(elapsed.elapsed() < timeoutMs + 3000, qPrintable(QString::number(elapsed.elapsed())));
        // A cancelled check has nothing to report.
        QCOMPARE(errors.count(), 0);
        QCOMPARE(driver.boxes(), QStringList());
        QVERIFY(dialog->isEnabled());
    }

    void interfaceSettingsOfTheReference()
    {
        ZvSimProcess sim;
        // The simulated module reports the name pump-112, which the interface-settings dialog must
        // read back.
        QVERIFY(sim.start({QStringLiteral("127.0.0.112:502,name=pump-112")}));
        HLConfig doc;
        auto dialog = openDialog(doc);
        enterAddress(dialog.get(), QStringLiteral("127.0.0.112"));
        QCOMPARE(dialog->ifaceSettingsAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
        QVERIFY(!dialog->ifaceSettingsAction()->icon().isNull());

        ModalDriver driver;
        QString readName;
        // Inside the settings dialog Ctrl+R must fill ifaceNetName. QTRY_VERIFY retries until the
        // field is non-empty, then the dialog is rejected so the modal loop ends.
        driver.expect("ZvModuleIfaceSettingsDialog", [&](QWidget *w) {
            QVERIFY(QTest::qWaitForWindowActive(w));
            QTest::keyClick(w, Qt::Key_R, Qt::ControlModifier);
            auto *name = w->findChild<QLineEdit *>(QStringLiteral("ifaceNetName"));
            QTRY_VERIFY(!name->text().isEmpty());
            readName = name->text();
            static_cast<QDialog *>(w)->reject();
        });
        // The shortcut is sent to the dialog window rather than triggered on the action, so this
        // also proves Ctrl+N is reachable from the dialog.
        QTest::keyClick(dialog.get(), Qt::Key_N, Qt::ControlModifier);
        QTRY_VERIFY(driver.done());
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(readName, QStringLiteral("pump-112"));
    }
};

QTEST_MAIN(TestHLDeviceManualAddDialog)
#include "tst_hldevicemanualadddialog.moc"
