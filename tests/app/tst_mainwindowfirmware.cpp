/*
 * Drives MainWindow's two firmware actions end to end, against a simulated module at a fixed
 * loopback address and the simulated boot utility from FerroSimKit. A 50 ms timer plays the user:
 * on each tick it looks at the active modal widget, answers file dialogs, the update dialog,
 * message boxes and boot-utility dialogs, and appends what it saw to m_seen. The test compares
 * m_seen with the sequence it expects. The simulator starts once in initTestCase reporting
 * firmware 1.5 and sharing a state directory with the kit; the test connects with Ctrl+E and reads
 * the version back from the live device.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/mainwindow.h"
#include "app/mainwindowform.h"
#include "app/zvconfigstorage.h"
#include "appfixture.h"
#include "devops/zvdevicesconctrl.h"
#include "firmwareui/firmwareupdatedialog.h"
#include "firmwareui/qferrodialog.h"
#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hlconfigdevicestateref.h"
#include "modlink/device.h"
#include "tests/firmware/ferrosimkit.h"
#include "tests/hlconfig/hlconfigfixture.h"
#include "tests/modlink/zvsimprocess.h"
#include "tests/testenvironment.h"
#include "xwmeas/zvmoduleinfo.h"

using namespace AppFixture;

// The main window's firmware actions over a simulated module and the
// simulated boot utility, driven as a user would.
class TestMainWindowFirmware : public QObject
{
    Q_OBJECT

    static QString address() { return QStringLiteral("127.0.0.200"); }

    // Reads the version from the live connection, not the configuration. It is empty when there is
    // no state ref, no connected device, or the info is not ZV module info.
    static QString liveVersion(const HLConfigDevice *device)
    {
        const QSharedPointer<HLConfigDeviceStateRef> state = device->stateRef();
        if (!state || !state->device())
            return {};
        // The returned info is owned here and deleted by the unique_ptr.
        std::unique_ptr<XwMeas::DeviceInfo> info(state->device()->deviceInfo());
        const auto *zv = dynamic_cast<const XwMeas::ZvModuleInfo *>(info.get());
        return zv ? zv->firmwareVersion() : QString();
    }

    FerroSimKit *m_kit = nullptr;
    // The state directory handed to both the kit (setStateDir) and the simulator (--state-dir).
    QTemporaryDir m_state;
    ZvSimProcess m_sim;
    QTimer m_driver;
    QString m_file;
    // Dialogs the driver met, in order; a boot-utility title is logged once however many ticks it
    // stays open.
    QStringList m_seen;
    // Whether the driver accepts the update dialog or rejects it; the second half of the test
    // rejects it.
    bool m_acceptUpdate = true;

private Q_SLOTS:
    void initTestCase()
    {
        setIdentity();
        clearUiState();
        m_kit = new FerroSimKit;
        ZV_REQUIRE_ENVIRONMENT(m_kit->isReady(), "the simulated boot utility is not built (zvferrosim)");
        // The kit writes a version 2.0 image, placed in a subdirectory with a space in its name.
        m_file = m_kit->path(QStringLiteral("fw/update 2.0.zfw"));
        QVERIFY(FerroSimKit::writeFirmware(m_file, "2.0"));
        FerroSimKit::setStateDir(m_state.path());
        QVERIFY(m_sim.start({address() + QStringLiteral(":502,serial=APP-200,fw=1.5")},
                            {QStringLiteral("--state-dir"), m_state.path()}));
        // Plays the user in each modal dialog the workflow opens.
        connect(&m_driver, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *files = qobject_cast<QFileDialog *>(modal)) {
                m_seen << QStringLiteral("file dialog: ") + files->windowTitle();
                // Typed in full, as a user may: no wait for the directory listing.
                auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                // While the name field does not exist yet, the driver does nothing and tries again
                // on the next tick.
                if (!name)
                    return;
                name->setText(m_file);
                QMetaObject::invokeMethod(files, "accept");
            } else if (auto *update = qobject_cast<FirmwareUpdateDialog *>(modal)) {
                m_seen << QStringLiteral("update dialog");
                // Marks every module first, so acceptance starts the write and rejection runs
                // nothing.
                update->selectAllButton()->click();
                if (m_acceptUpdate)
                    update->accept();
                else
                    update->reject();
            } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                m_seen << QStringLiteral("box: ") + box->text();
                box->accept();
            } else if (auto *ferro = qobject_cast<QFerroDialog *>(modal)) {
                if (!m_seen.contains(QStringLiteral("ferro: ") + ferro->windowTitle()))
                    m_seen << QStringLiteral("ferro: ") + ferro->windowTitle();
                // A failed run waits for Ok; press it, so the test fails rather than hangs.
                if (ferro->buttonBox()->isEnabled() && ferro->lastError().isError()) {
                    m_seen << QStringLiteral("ferro failed: ") + ferro->lastError().text() + QLatin1Char(' ')
                                  + ferro->outputText()->toPlainText().right(400);
                    ferro->buttonBox()->button(QDialogButtonBox::Ok)->click();
                }
            }
        });
        // The timer keeps firing inside the modal dialogs' nested event loops, which is how it
        // reaches them.
        m_driver.start(50);
    }

    void cleanupTestCase()
    {
        m_sim.stop();
        delete m_kit;
    }

    void writeFirmwareFromFile()
    {
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        XwError err;
        w.storage()->config()->devicesCtl()->addDevice(ipRef(address()), err);
        QVERIFY(err.isSuccess());
        HLConfigDevice *device = w.storage()->config()->devicesCtl()->allDevices().constFirst();
        QVERIFY(!w.form()->actionWriteFirmwareFromFile->isEnabled());
        // Ctrl+E opens the connection; until a module is connected, writing firmware from a file
        // stays disabled.
        QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier);
        QTRY_COMPARE(w.conCtrl()->connectedDevices().size(), 1);
        QVERIFY(w.form()->actionWriteFirmwareFromFile->isEnabled());
        QCOMPARE(liveVersion(device), QStringLiteral("1.5"));

        // The whole workflow runs inside the action: file, marks, utility, reconnection.
        w.form()->actionWriteFirmwareFromFile->trigger();
        QCOMPARE(m_seen.value(0), QStringLiteral("file dialog: Firmware file selection"));
        QCOMPARE(m_seen.value(1), QStringLiteral("update dialog"));
        QVERIFY2(m_seen.value(2).startsWith(QLatin1String("ferro: ")) && m_seen.value(2).endsWith(": firmware update"),
                 qPrintable(m_seen.join(QLatin1Char('|'))));
        // Exactly three entries: no message box appeared during the workflow.
        QCOMPARE(m_seen.size(), 3);
        QCOMPARE(stored(QStringLiteral("ZvConfigurator/LastFwFile")).toString(), m_file);
        // After the utility runs the module is reconnected, polled for, and now reports the
        // version written from the file.
        QTRY_COMPARE(w.conCtrl()->connectedDevices().size(), 1);
        QCOMPARE(liveVersion(device), QStringLiteral("2.0"));

        // Firmware Update looks in the program's directories: nothing there,
        // so the module shows "No firmware file" and nothing can be marked.
        m_seen.clear();
        // Rejecting the update dialog writes nothing, so the version stays 2.0.
        m_acceptUpdate = false;
        QVERIFY(w.form()->actionFirmwareUpdate->isEnabled());
        w.form()->actionFirmwareUpdate->trigger();
        QCOMPARE(m_seen, QStringList{"update dialog"});
        QCOMPARE(liveVersion(device), QStringLiteral("2.0"));
        w.conCtrl()->allDevsCloseConnection();
    }
};

QTEST_MAIN(TestMainWindowFirmware)
#include "tst_mainwindowfirmware.moc"
