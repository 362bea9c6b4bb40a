// The Devices tab with a module that announces itself: added by the network
// name it announces, after a connection check that reaches it through the
// announcement.
#include <QMessageBox>
#include <QSignalSpy>
#include <QTreeView>

#include "announcedmodules.h"
#include "editors/zvdevicesconfigtreemodel.h"
#include "editors/zvdevicesconfigtreewidget.h"
#include "editorsfixture.h"
#include "modaldriver.h"
#include "tabfixture.h"
#include "tests/devops/devopsfixture.h"

using namespace EditorsFixture;
using namespace TabFixture;

class TestZvDevicesConfigTreeWidgetAnnounced : public QObject
{
    Q_OBJECT

    AnnouncedModules m_announced;

private Q_SLOTS:
    void initTestCase()
    {
        ModulesFixture::startServices();
        HLOpProgressIndication::instance()->setEnabled(true);
        m_announced.startDiscovery();
    }

    void cleanup()
    {
        HLConfigModificationTracker::instance()->attach(nullptr);
    }

    void cleanupTestCase()
    {
        m_announced.stop();
        HLBgTaskLauncher::instance()->stopAll();
        HLDevicesMonitor::instance()->stop();
        HLBgTaskLauncher::instance()->waitAll();
    }

    void addedByAnnouncedNetworkName()
    {
        const QString name = AnnouncedModules::name(QStringLiteral("Tab Pump"));
        const QString serial = AnnouncedModules::serial(QStringLiteral("TAB"));
        QVERIFY2(m_announced.announce({QStringLiteral("127.0.0.149:0,serial=%1,name=%2").arg(serial, name)}),
                 "zvmodsim must announce on 127.0.0.149 (run inside scripts/netns-lo)");
        QTRY_VERIFY_WITH_TIMEOUT(AnnouncedModules::listed({name}), 15000);

        HLConfig doc;
        HLConfigModificationTracker *history = attachHistory(doc);
        const QByteArray empty = doc.saveToBytes();
        ZvDevicesConfigTreeWidget tab;
        tab.setDevicesCtl(doc.devicesCtl());
        tab.resize(900, 300);
        tab.show();
        tab.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&tab));

        ModalDriver driver;
        driver.expect("HLDeviceManualAddDialog", [&](QWidget *w) {
            auto *dialog = static_cast<HLDeviceManualAddDialog *>(w);
            chooseMethod(dialog, ZvModuleManualAddWidget::netSvcId());
            QCOMPARE(dialog->moduleWidget()->methodId(), ZvModuleManualAddWidget::netSvcId());
            replaceText(dialog->moduleWidget()->netSvcWidget()->nameEdit(), name);
            click(dialog, "checkConnectionButton");
            QTest::mouseClick(okButton(dialog), Qt::LeftButton);
        });
        driver.expectBox(QMessageBox::Ok);
        QSignalSpy errors(HLErrorIndication::instance(), &HLErrorIndication::error);
        tab.view()->setFocus();
        QTest::keyClick(tab.view(), Qt::Key_A, Qt::ControlModifier);
        QVERIFY(driver.done());
        QCOMPARE(errors.count(), 0);
        // The check found the module by its announcement.
        QCOMPARE(driver.boxes(), QStringList{QStringLiteral("Connection check done successfully!")});

        const QJsonArray devices = devicesJson(doc.saveToBytes());
        QCOMPARE(devices.size(), 1);
        const QJsonObject ref = devices.at(0)[QStringLiteral("DevRef")].toObject();
        QCOMPARE(ref.value(QStringLiteral("RefType")).toString(), QStringLiteral("zv_netsvc"));
        QCOMPARE(ref[QStringLiteral("NetSvc")][QStringLiteral("InstanceName")].toString(), name);
        QVERIFY(!ref.contains(QStringLiteral("IP")));
        QCOMPARE(history->count(), 1);
        QCOMPARE(tab.selectedDevice(), doc.devicesCtl()->devices().value(0));
        QVERIFY(tab.model()->index(0, 2).data().toString().contains(name));

        QVERIFY(history->undo());
        QCOMPARE(tab.model()->rowCount(), 0);
        QCOMPARE(devicesJson(doc.saveToBytes()), devicesJson(empty));
    }
};

QTEST_MAIN(TestZvDevicesConfigTreeWidgetAnnounced)
#include "tst_zvdevicesconfigtreewidgetannounced.moc"
