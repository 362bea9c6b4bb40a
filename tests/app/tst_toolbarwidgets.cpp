/*
 * Checks the two widgets of the main tool bar against device lists that each test builds in its
 * own HLConfig, so no module state carries from one test to the next. The colour table of the
 * connection status widget is checked directly. Its light is then driven by a real connection
 * controller through its open and close actions. The module filter box is checked as the document
 * gains and loses devices, and its choice is saved to and restored from UI state settings. The
 * devices monitor singleton runs for the whole test case.
 */
#include <QSignalSpy>
#include <QLayout>
#include <QTest>

#include "appfixture.h"
#include "devops/hldevicesmonitor.h"
#include "devops/zvdevicesconctrl.h"
#include "devopsui/zvdevicesconctrlactions.h"
#include "editors/zvdevicefilterbox.h"
#include "editors/zvdevicefilterselection.h"
#include "editors/zvdevicesconstatuswidget.h"
#include "hlconfig/hlconfig.h"
#include "tests/hlconfig/hlconfigfixture.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "uikit/hluistatewidgetsettings.h"
#include "uikit/qledindicator.h"

using namespace AppFixture;

// The two widgets of the main tool bar: the module filter and the
// connection light.
class TestToolBarWidgets : public QObject
{
    Q_OBJECT
private:
    // Maps n to the loopback address 127.0.0.(n+100); for example, n = 2 gives 127.0.0.102. n must
    // stay at 155 or below to keep the octet valid.
    static XwMeas::ZvDeviceRefIpAddr device(int n)
    {
        // Nothing listens there: opening ends at once in Error.
        return ipRef(QStringLiteral("127.0.0.%1").arg(n + 100));
    }

private Q_SLOTS:
    void initTestCase()
    {
        setIdentity();
        clearUiState();
        // Started once here and stopped in cleanupTestCase, so every test function runs with the
        // monitor active.
        HLDevicesMonitor::instance()->start();
    }

    void cleanupTestCase()
    {
        HLDevicesMonitor::instance()->stop();
    }

    void ledColors_data()
    {
        QTest::addColumn<int>("connected");
        QTest::addColumn<int>("inProgress");
        QTest::addColumn<int>("errors");
        QTest::addColumn<int>("disconnected");
        QTest::addColumn<QColor>("bright");
        QTest::addColumn<QColor>("dark");

        // Each row gives the counts in the order connected, in progress, errors, disconnected,
        // then the expected bright and dark colours. Together the rows fix the precedence: any
        // error gives red, any in progress or a mix with disconnected gives blue, only connected
        // gives green, and none at all or only disconnected gives grey.
        const QColor red(255, 0, 0), redDark(192, 0, 0), blue(0, 0, 255), blueDark(0, 0, 192);
        const QColor green(0, 255, 0), greenDark(0, 192, 0), grey(169, 169, 169), greyDark(100, 100, 100);
        QTest::newRow("nothing") << 0 << 0 << 0 << 0 << grey << greyDark;
        QTest::newRow("all disconnected") << 0 << 0 << 0 << 3 << grey << greyDark;
        QTest::newRow("all connected") << 3 << 0 << 0 << 0 << green << greenDark;
        QTest::newRow("connected and disconnected") << 2 << 0 << 0 << 1 << blue << blueDark;
        QTest::newRow("connecting") << 2 << 1 << 0 << 0 << blue << blueDark;
        QTest::newRow("an error beats all") << 2 << 1 << 1 << 1 << red << redDark;
    }

    void ledColors()
    {
        QFETCH(int, connected);
        QFETCH(int, inProgress);
        QFETCH(int, errors);
        QFETCH(int, disconnected);
        QFETCH(QColor, bright);
        QFETCH(QColor, dark);
        // ledColors is static, so the table is checked without a widget or controller; first is
        // the bright colour and second the dark one.
        const auto colors = ZvDevicesConStatusWidget::ledColors(connected, inProgress, errors, disconnected);
        QCOMPARE(colors.first, bright);
        QCOMPARE(colors.second, dark);
    }

    void lightFollowsController()
    {
        HLConfig doc;
        HLConfigDevicesCtl &devices = *doc.devicesCtl();
        XwError err;
        devices.addDevice(device(1), err);
        devices.addDevice(device(2), err);
        ZvDevicesConCtrl ctrl;
        ctrl.setDevicesCtl(&devices);
        ZvDevicesConStatusWidget status;
        status.setConCtrl(&ctrl);
        QCOMPARE(status.size(), QSize(146, 26));
        QVERIFY(!status.led()->isChecked());
        // The two modules were added but never opened, so both count as disconnected.
        QCOMPARE(status.toolTip(),
                 QStringLiteral("Connected: 0\nConnection progress: 0\nErrors: 0\nDisconnected: 2"));
        // The light lets the pointer through to the widget that has the
        // tooltip: a hover over the light shows the counts.
        status.layout()->activate();
        // The layout was activated on the line above so that the light's geometry is set before
        // childAt is asked.
        QVERIFY(!status.childAt(status.led()->geometry().center()));

        ZvDevicesConCtrlActions actions(&ctrl);
        // Opening completes within trigger(): right after it the controller is active and the
        // light is checked, even though both modules ended in error. The light follows the
        // controller's activity, not the number of modules connected.
        actions.openAction()->trigger();
        QVERIFY(ctrl.isActive());
        QVERIFY(status.led()->isChecked());
        QCOMPARE(ctrl.errorDevices().size(), 2);
        actions.closeAction()->trigger();
        QVERIFY(!status.led()->isChecked());
    }

    void filterFollowsDevices()
    {
        HLConfig doc;
        HLConfigDevicesCtl &devices = *doc.devicesCtl();
        XwError err;
        devices.addDevice(device(1), err);
        devices.addDevice(device(2), err);
        ZvDeviceFilterBox box;
        box.setDevicesCtl(&devices);
        QSignalSpy spy(box.selection(), &ZvDeviceFilterSelection::deviceSelectionChanged);
        // One "All Modules" row comes first, then one row per device, so two devices give 3 rows
        // and row i+1 stands for device i.
        QCOMPARE(box.count(), 3);
        QCOMPARE(box.itemText(0), QStringLiteral("All Modules"));

        // Row 2 is the second device (devices().at(1)); one change through the box emits one
        // deviceSelectionChanged.
        box.setCurrentIndex(2);
        HLConfigDevice *second = devices.devices().at(1);
        QCOMPARE(box.selection()->device(), second);
        QCOMPARE(spy.count(), 1);

        // Selecting from outside moves the box.
        box.selection()->setDevice(devices.devices().at(0));
        // The first device sits in row 1.
        QCOMPARE(box.currentIndex(), 1);
        // The second device is selected again so that the removal below hits the selected module.
        box.selection()->setDevice(second);

        // Removing the selected module falls back to all modules.
        devices.removeDevice(second);
        QCOMPARE(box.currentIndex(), 0);
        QCOMPARE(box.selection()->device(), nullptr);
        // Only the "All Modules" row and the first device remain.
        QCOMPARE(box.count(), 2);

        // A new module leaves the selection alone.
        devices.addDevice(device(3), err);
        // The selection stays on "All Modules" while the list grows.
        QCOMPARE(box.currentIndex(), 0);
        QVERIFY(err.isSuccess());
    }

    void filterSavesInstanceText()
    {
        HLConfig doc;
        HLConfigDevicesCtl &devices = *doc.devicesCtl();
        XwError err;
        devices.addDevice(device(1), err);
        devices.addDevice(device(7), err);
        // All saves and restores below go through the same "FilterTest" settings object.
        HLUiStateWidgetSettings s(QStringLiteral("FilterTest"));
        {
            ZvDeviceFilterBox box;
            box.setDevicesCtl(&devices);
            box.setCurrentIndex(2);
            // The box is destroyed when its scope ends, so the restore below runs on a fresh box
            // with nothing carried over.
            box.saveState(s);
        }
        // Instance texts are the document's ids: the second module is Device2.
        QCOMPARE(s.value(QStringLiteral("SelectedDevice")).toString(), QStringLiteral("Device2"));
        ZvDeviceFilterBox box;
        box.setDevicesCtl(&devices);
        box.restoreState(s);
        QCOMPARE(box.selection()->device(), devices.devices().at(1));

        // An instance text that no device has falls back to "All modules" with no device selected.
        s.setValue(QStringLiteral("SelectedDevice"), QStringLiteral("Device99"));
        box.restoreState(s);
        QCOMPARE(box.currentIndex(), 0);
        QCOMPARE(box.selection()->device(), nullptr);
    }
};

QTEST_MAIN(TestToolBarWidgets)
#include "tst_toolbarwidgets.moc"
