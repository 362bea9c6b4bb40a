#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "app/mainwindow.h"
#include "app/mainwindowform.h"
#include "app/zvconfigstorage.h"
#include "appfixture.h"
#include "devops/zvdevicesconctrl.h"
#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hlconfigmodificationtracker.h"
#include "tests/hlconfig/hlconfigfixture.h"
#include "tests/modlink/zvsimprocess.h"
#include "xwmeas/deviceconfig.h"
#include "xwmeas/zvacqchannelconfig.h"
#include "xwmeas/zvacqconfig.h"
#include "xwmeas/zvconfig.h"

using namespace AppFixture;

// The main window over three simulated modules, driven from the keyboard:
// open the connection, write, read back, undo, close.
class TestMainWindowModules : public QObject
{
    Q_OBJECT

    ZvSimProcess m_sim;
    QStringList m_boxes;
    QTimer m_boxCloser;

    static QString address(int i) { return QStringLiteral("127.0.0.%1").arg(91 + i); }

    static XwMeas::ZvAcqChannelConfig *channel0(const HLConfigDevice *device)
    {
        return device->deviceConfig()->zvConfig()->acq()->channel(0);
    }

    // The window's shortcuts work once it is active again after a box.
    static bool activate(QWidget &w)
    {
        w.activateWindow();
        return QTest::qWaitForWindowActive(&w);
    }

private Q_SLOTS:
    void initTestCase()
    {
        setIdentity();
        clearUiState();
        QVERIFY(m_sim.start({address(0) + ":502", address(1) + ":502", address(2) + ":502"}));
        // Answers the message boxes an operation ends with, keeping their texts.
        connect(&m_boxCloser, &QTimer::timeout, this, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                m_boxes << box->windowTitle() + QStringLiteral(": ") + box->text();
                box->accept();
            }
        });
        m_boxCloser.start(50);
    }

    void writeReadUndoThroughActions()
    {
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        HLConfigDevicesCtl *devices = w.storage()->config()->devicesCtl();
        XwError err;
        for (int i = 0; i < 3; ++i)
            devices->addDevice(ipRef(address(i)), err);
        QVERIFY(err.isSuccess());
        const QList<HLConfigDevice *> all = devices->allDevices();

        QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier);
        QTRY_COMPARE(w.conCtrl()->connectedDevices().size(), 3);
        QVERIFY(w.form()->actionWriteAllDevsConfig->isEnabled());

        // Each module gets a configuration of its own.
        for (int i = 0; i < 3; ++i)
            channel0(all.at(i))->setEnabled(i != 1);
        m_boxes.clear();
        QTest::keyClick(&w, Qt::Key_W, Qt::ControlModifier);
        // A whole write and read-back of three modules: the wait is generous
        // so that a slowed-down build (thread checker) still gets there.
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes, QStringList{"Write modules configuration: Modules configuration write is done successfully!"}, 30000);

        for (HLConfigDevice *device : all)
            channel0(device)->setEnabled(!channel0(device)->isEnabled());
        QList<QJsonObject> edited;
        for (HLConfigDevice *device : all)
            edited << device->deviceConfig()->toJson();
        m_boxes.clear();
        QVERIFY(w.form()->actionReadAllDevsConfig->isEnabled());
        QVERIFY(activate(w));
        QTest::keyClick(&w, Qt::Key_R, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes, QStringList{"Read modules configuration: Modules configuration read is done successfully!"}, 30000);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(channel0(all.at(i))->isEnabled(), i != 1);

        // The read was one modification: one undo brings the edits back.
        QVERIFY(activate(w));
        QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(all.at(i)->deviceConfig()->toJson(), edited.at(i));

        QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!w.conCtrl()->isActive());
        QCOMPARE(w.conCtrl()->disconnectedDevices().size(), 3);
    }

    // Last: closing the window shuts the process-wide services down.
    void closeDuringOperationIsDeferred()
    {
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        XwError err;
        w.storage()->config()->devicesCtl()->addDevice(ipRef(address(0)), err);
        QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier);
        QTRY_COMPARE(w.conCtrl()->connectedDevices().size(), 1);
        // Asked while the write runs: the window stays until it has ended.
        bool closedDuring = false;
        QTimer::singleShot(0, &w, [&] {
            w.close();
            closedDuring = !w.isVisible();
        });
        m_boxes.clear();
        QTest::keyClick(&w, Qt::Key_W, Qt::ControlModifier);
        QVERIFY(!closedDuring);
        QTRY_VERIFY(!w.isVisible());
        QVERIFY(!w.conCtrl()->isActive());
    }
};

QTEST_MAIN(TestMainWindowModules)
#include "tst_mainwindowmodules.moc"
