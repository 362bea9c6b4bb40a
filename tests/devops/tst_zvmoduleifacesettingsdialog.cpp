/*
 * Drives the module interface settings dialog from the keyboard against simulated modules. Invalid
 * text must keep Write disabled and explain why. A read followed by a write must move the device
 * entry and leave one undo step. The dialog's message boxes are modal, so a 50 ms timer set up in
 * initTestCase accepts whichever one is active and records its text for the checks. cleanup
 * detaches the undo tracker and stops the modules after each test.
 */
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
    // Texts of the message boxes closed by m_boxCloser, in order. It is cleared just before each
    // write.
    QStringList m_boxes;
    QTimer m_boxCloser;

    static QString entryAddress(const HLConfigDevice *device)
    {
        // Assumes the entry's reference is an IP address reference.
        return static_cast<const XwMeas::ZvDeviceRefIpAddr *>(device->reference())->address().toString();
    }

    static void replaceText(QWidget *dialog, const char *name, const QString &text)
    {
        auto *edit = dialog->findChild<QLineEdit *>(QLatin1String(name));
        // QVERIFY only returns from this helper, not from the calling test, when the field is
        // missing.
        QVERIFY(edit);
        edit->setFocus();
        // Selecting everything first makes the typed text replace the field's content.
        edit->selectAll();
        // Key by key, letters outside ASCII too (QTest::keyClicks knows ASCII only).
        for (const QChar ch : text) {
            if (ch.unicode() < 128) {
                QTest::keyClick(edit, ch.toLatin1());
                continue;
            }
            // Press and release carry the character as event text, which a line edit inserts.
            QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        ModulesFixture::startServices();
        connect(&m_boxCloser, &QTimer::timeout, this, [this] {
            // Only a QMessageBox that is the active modal widget is accepted; other dialogs are
            // left alone.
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

    // What the module could not take stays as typed, red, with the rule as
    // tooltip; Write stays disabled and the dialog says why. No module is
    // needed: nothing may be sent.
    void invalidTextKeepsWriteDisabled_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("rule");
        QTest::newRow("address octet 256") << "ifaceIpAddress" << "192.168.0.256"
                                           << "Enter the address, mask and gateway as four decimal numbers."
                                           << "0 … 255";
        QTest::newRow("gateway octet 256") << "ifaceIpGate" << "192.168.0.256"
                                           << "Enter the address, mask and gateway as four decimal numbers."
                                           << "0 … 255";
        QTest::newRow("name of 65 bytes") << "ifaceNetName" << QString(65, QLatin1Char('n'))
                                          << "Device network name: Allowed: at most 64 bytes" << "64 bytes";
        // 33 letters that take two UTF-8 bytes each make 66 bytes, over the 64-byte limit while
        // under 64 characters.
        QTest::newRow("name of 33 Cyrillic letters") << "ifaceNetName" << QString(33, QChar(0x43D))
                                                     << "Device network name: Allowed: at most 64 bytes" << "64 bytes";
    }

    void invalidTextKeepsWriteDisabled()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        QFETCH(QString, rule);
        // No module is started at this address, and nothing may be sent anyway.
        const XwMeas::ZvDeviceRefIpAddr ref{QHostAddress(QStringLiteral("127.0.0.189"))};
        ZvModuleIfaceSettingsDialog dialog(nullptr, ref);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto *write = dialog.findChild<QPushButton *>(QStringLiteral("ifaceWriteButton"));
        auto *problem = dialog.findChild<QLabel *>(QStringLiteral("ifaceProblem"));
        QVERIFY(write && problem);
        // Write starts enabled, so the change below comes from the typed text.
        QVERIFY(write->isEnabled());

        replaceText(&dialog, field.toLatin1().constData(), typed);
        auto *edit = dialog.findChild<QLineEdit *>(field);
        QCOMPARE(edit->text(), typed);
        QCOMPARE(edit->styleSheet(), QStringLiteral("QLineEdit { color: darkRed }"));
        QVERIFY2(edit->toolTip().contains(rule), qPrintable(edit->toolTip()));
        QVERIFY(!write->isEnabled());
        QVERIFY(problem->isVisible());
        QVERIFY2(problem->text().startsWith(reason), qPrintable(problem->text()));
        // Ctrl+W, the Write shortcut, must do nothing: the dialog stays open and unwritten.
        QTest::keyClick(&dialog, Qt::Key_W, Qt::ControlModifier);
        // Lets a pending click run before the checks.
        QCoreApplication::processEvents();
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.isWritten());
    }

    void writeMovesTheEntry_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("autoIp");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("entryAfter");
        // entryAfter is the entry's address expected after the write.
        QTest::newRow("new address") << 180 << "name=pump-1" << "127.0.0.99" << false << true << "127.0.0.99";
        QTest::newRow("same address") << 182 << "name=pump-1" << "127.0.0.182" << false << true << "127.0.0.182";
        // The manual address is not where an automatically addressed module goes.
        QTest::newRow("automatic address") << 184 << "name=pump-1" << "127.0.0.99" << true << true << "127.0.0.184";
        // The refused row leaves the entry at the module's own address.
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
        // Waits for the read to fill in the name from the module's name option.
        QTRY_COMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("ifaceNetName"))->text(), QStringLiteral("pump-1"));

        replaceText(&dialog, "ifaceIpAddress", address);
        replaceText(&dialog, "ifaceIpGate", QStringLiteral("0.0.0.0"));
        auto *autoBox = dialog.findChild<QCheckBox *>(QStringLiteral("ifaceAutoIp"));
        // Space flips the box, so it is pressed only when the state differs.
        if (autoBox->isChecked() != autoIp) {
            autoBox->setFocus();
            QTest::keyClick(autoBox, Qt::Key_Space);
        }
        m_boxes.clear();
        QSignalSpy errors(HLErrorIndication::instance(), &HLErrorIndication::error);
        QTest::keyClick(&dialog, Qt::Key_W, Qt::ControlModifier);
        // Waits for either outcome: a successful write closes the dialog, and a refused one
        // reports an error.
        QTRY_VERIFY(!dialog.isVisible() || errors.count() > 0);
        QCOMPARE(errors.count(), written ? 0 : 1);
        QCOMPARE(dialog.isWritten(), written);
        // A refused write leaves the dialog rejected and shows no success box.
        QCOMPARE(dialog.result(), written ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(m_boxes, written ? QStringList{"Module interface settings are written successfully!"} : QStringList{});
        QCOMPARE(entryAddress(device), entryAfter);
        // There is a document change to undo only when the entry moved.
        if (entryAfter != ModulesFixture::address(first)) {
            // One undoable change of the document.
            QVERIFY(HLConfigModificationTracker::instance()->undo());
            QCOMPARE(entryAddress(m.device(0)), ModulesFixture::address(first));
        }
    }
};

QTEST_MAIN(TestZvModuleIfaceSettingsDialog)
#include "tst_zvmoduleifacesettingsdialog.moc"
