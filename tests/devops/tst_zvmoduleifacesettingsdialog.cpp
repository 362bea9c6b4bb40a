#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "devopsfixture.h"
#include "devopsui/zvmoduleifacesettingsdialog.h"
#include "hlconfig/hlconfigmodificationtracker.h"
#include "modlink/zvdevicerefipaddr.h"

// The interface settings dialog against a simulated module, from the
// keyboard: what a read fills in, and where a write leaves the entry.
class TestZvModuleIfaceSettingsDialog : public QObject
{
    Q_OBJECT

    ModulesFixture m;
    QStringList m_boxes;
    QTimer m_boxCloser;

    static QString entryAddress(const HLConfigDevice *device)
    {
        return static_cast<const XwMeas::ZvDeviceRefIpAddr *>(device->reference())->address().toString();
    }

    static void replaceText(QWidget *dialog, const char *name, const QString &text)
    {
        auto *edit = dialog->findChild<QLineEdit *>(QLatin1String(name));
        QVERIFY(edit);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

private Q_SLOTS:
    void initTestCase()
    {
        ModulesFixture::startServices();
        connect(&m_boxCloser, &QTimer::timeout, this, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                m_boxes << box->text();
                box->accept();
            }
        });
        m_boxCloser.start(50);
    }

    void cleanup()
    {
        HLConfigModificationTracker::instance()->attach(nullptr);
        HLConfigModificationTracker::instance()->clear();
        m.stop();
    }

    void cleanupTestCase()
    {
        HLBgTaskLauncher::instance()->stopAll();
        HLDevicesMonitor::instance()->stop();
        HLBgTaskLauncher::instance()->waitAll();
    }

    void writeMovesTheEntry_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("autoIp");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("entryAfter");
        QTest::newRow("new address") << 180 << "name=pump-1" << "127.0.0.99" << false << true << "127.0.0.99";
        QTest::newRow("same address") << 182 << "name=pump-1" << "127.0.0.182" << false << true << "127.0.0.182";
        // The manual address is not where an automatically addressed module goes.
        QTest::newRow("automatic address") << 184 << "name=pump-1" << "127.0.0.99" << true << true << "127.0.0.184";
        QTest::newRow("write refused") << 186 << "name=pump-1,fail=0x1041:5" << "127.0.0.99" << false << false
                                       << "127.0.0.186";
    }

    void writeMovesTheEntry()
    {
        QFETCH(int, first);
        QFETCH(QString, module);
        QFETCH(QString, address);
        QFETCH(bool, autoIp);
        QFETCH(bool, written);
        QFETCH(QString, entryAfter);
        QVERIFY(m.start(first, {module}));
        HLConfigModificationTracker::instance()->attach(m.doc.get());
        HLConfigDevice *device = m.device(0);

        ZvModuleIfaceSettingsDialog dialog(nullptr, *device->reference(), device);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // A button's shortcut clicks it after its short press animation.
        QTest::keyClick(&dialog, Qt::Key_R, Qt::ControlModifier);
        QTRY_COMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("ifaceNetName"))->text(), QStringLiteral("pump-1"));

        replaceText(&dialog, "ifaceIpAddress", address);
        replaceText(&dialog, "ifaceIpGate", QStringLiteral("0.0.0.0"));
        auto *autoBox = dialog.findChild<QCheckBox *>(QStringLiteral("ifaceAutoIp"));
        if (autoBox->isChecked() != autoIp) {
            autoBox->setFocus();
            QTest::keyClick(autoBox, Qt::Key_Space);
        }
        m_boxes.clear();
        QSignalSpy errors(HLErrorIndication::instance(), &HLErrorIndication::error);
        QTest::keyClick(&dialog, Qt::Key_W, Qt::ControlModifier);
        QTRY_VERIFY(!dialog.isVisible() || errors.count() > 0);
        QCOMPARE(errors.count(), written ? 0 : 1);
        QCOMPARE(dialog.isWritten(), written);
        QCOMPARE(dialog.result(), written ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(m_boxes, written ? QStringList{"Module interface settings are written successfully!"} : QStringList{});
        QCOMPARE(entryAddress(device), entryAfter);
        if (entryAfter != ModulesFixture::address(first)) {
            // One undoable change of the document.
            QVERIFY(HLConfigModificationTracker::instance()->undo());
            QCOMPARE(entryAddress(m.device(0)), ModulesFixture::address(first));
        }
    }
};

QTEST_MAIN(TestZvModuleIfaceSettingsDialog)
#include "tst_zvmoduleifacesettingsdialog.moc"
