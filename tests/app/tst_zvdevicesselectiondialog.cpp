/*
 * Tests the modal dialog that lists the document's devices with check boxes and reports the
 * checked ones. Each test gets a fresh document of three devices, two by IP and one by net name,
 * built in init. The helpers change checks through the view's QStandardItemModel, as a user's
 * click would. The tests cover the fixed layout, OK staying disabled until something is checked,
 * the order of the reported devices, and the marks and size that the next dialog restores from the
 * settings.
 */
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QJsonObject>
#include <QTest>

#include "app/zvdevicesselectiondialog.h"
#include "appfixture.h"
#include "hlconfig/hlconfig.h"
#include "tests/hlconfig/hlconfigfixture.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "uikit/hluistatewidgetsettings.h"

using namespace AppFixture;

class TestZvDevicesSelectionDialog : public QObject
{
    Q_OBJECT
private:
    // Owned by the test: replaced in every init and deleted in cleanupTestCase. m_ctl belongs to
    // it and is stale once it is deleted.
    HLConfig *m_doc = nullptr;
    HLConfigDevicesCtl *m_ctl = nullptr;

    static void mark(ZvDevicesSelectionDialog &d, int row, bool on)
    {
        // The helpers assume the view's model is a QStandardItemModel, and they use the returned
        // pointer without a null check.
        auto *model = qobject_cast<QStandardItemModel *>(d.view()->model());
        model->item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }

    static QList<bool> marks(ZvDevicesSelectionDialog &d)
    {
        auto *model = qobject_cast<QStandardItemModel *>(d.view()->model());
        QList<bool> out;
        // One entry per row, in row order. A partially checked row counts as unmarked.
        for (int r = 0; r < model->rowCount(); ++r)
            out << (model->item(r)->checkState() == Qt::Checked);
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        setIdentity();
    }

    void init()
    {
        clearUiState();
        // Deletes the previous test's document. On the first run the pointer is still null, and
        // deleting it does nothing.
        delete m_doc;
        m_doc = new HLConfig;
        m_ctl = m_doc->devicesCtl();
        XwError err;
        m_ctl->addDevice(ipRef(QStringLiteral("192.168.0.10")), err);
        m_ctl->addDevice(netRef(QStringLiteral("rack/2")), err);
        m_ctl->addDevice(ipRef(QStringLiteral("192.168.0.12")), err);
        QVERIFY(err.isSuccess());
    }

    void cleanupTestCase()
    {
        delete m_doc;
    }

    void layout()
    {
        ZvDevicesSelectionDialog d(nullptr, m_ctl);
        QCOMPARE(d.windowTitle(), QStringLiteral("Modules Selection"));
        QVERIFY(d.isModal());
        QCOMPARE(d.size(), QSize(800, 600));
        QCOMPARE(d.view()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Module"));
        QCOMPARE(d.view()->model()->rowCount(), 3);
        // Rows follow the devices' order. The device added by net name is second and shows the net
        // name in parentheses after its type.
        QCOMPARE(d.view()->model()->index(1, 0).data().toString(), QStringLiteral("Rovas-ICP (Net Name: rack/2)"));
        QCOMPARE(d.buttonBox()->buttonRole(d.clearButton()), QDialogButtonBox::ResetRole);
        QCOMPARE(d.buttonBox()->buttonRole(d.selectAllButton()), QDialogButtonBox::ActionRole);
        QCOMPARE(d.clearButton()->text(), QStringLiteral("Clear selection"));
        QCOMPARE(d.selectAllButton()->text(), QStringLiteral("Select All"));
    }

    void cannotAcceptWithNothingMarked()
    {
        ZvDevicesSelectionDialog d(nullptr, m_ctl);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QVERIFY(!d.okButton()->isEnabled());
        // Calling accept directly and pressing Return both leave the dialog open. The guard is not
        // only the disabled button.
        d.accept();
        QVERIFY(d.isVisible());
        QTest::keyClick(&d, Qt::Key_Return);
        QVERIFY(d.isVisible());

        // OK follows the checks both ways: checking one row enables it, and unchecking that row
        // disables it again.
        mark(d, 1, true);
        QVERIFY(d.okButton()->isEnabled());
        mark(d, 1, false);
        QVERIFY(!d.okButton()->isEnabled());

        d.selectAllButton()->click();
        QCOMPARE(marks(d), (QList<bool>{true, true, true}));
        QVERIFY(d.okButton()->isEnabled());
        d.clearButton()->click();
        QCOMPARE(marks(d), (QList<bool>{false, false, false}));
        QVERIFY(!d.okButton()->isEnabled());
        QVERIFY(d.isVisible());
    }

    // With no rows, Select All has nothing to check, so OK stays disabled.
    void noDevicesCannotBeAccepted()
    {
        HLConfig empty;
        ZvDevicesSelectionDialog d(nullptr, empty.devicesCtl());
        QVERIFY(!d.okButton()->isEnabled());
        d.selectAllButton()->click();
        QVERIFY(!d.okButton()->isEnabled());
    }

    void acceptReportsMarkedInTreeOrder()
    {
        ZvDevicesSelectionDialog d(nullptr, m_ctl);
        d.show();
        // Rows are checked in reverse order, yet selectedDevices lists them in the controller's
        // device order.
        mark(d, 2, true);
        mark(d, 0, true);
        d.okButton()->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        const QList<HLConfigDevice *> all = m_ctl->devices();
        QCOMPARE(d.selectedDevices(), (QList<HLConfigDevice *>{all.at(0), all.at(2)}));
    }

    void marksAndSizeAreRemembered_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("cancelled") << false;
    }

    void marksAndSizeAreRemembered()
    {
        QFETCH(bool, accept);
        {
            // The dialog is destroyed at the end of this block, before the settings are read. Both
            // rows expect the same stored values, so marks and size are kept whether the user
            // confirmed or cancelled.
            ZvDevicesSelectionDialog d(nullptr, m_ctl);
            d.show();
            mark(d, 1, true);
            d.resize(640, 420);
            if (accept)
                d.okButton()->click();
            else
                d.reject();
        }
        // The reference key with "/" replaced, so it cannot split the group.
        QCOMPARE(stored(QStringLiteral("ZvDevicesSelectionDialog/DeviceSelection/Rovas-TM-62_eth_netsvcrack-2")).toBool(), true);
        QCOMPARE(stored(QStringLiteral("ZvDevicesSelectionDialog/DeviceSelection/Rovas-TM-62_eth_ip192.168.0.10")).toBool(), false);
        QCOMPARE(stored(QStringLiteral("ZvDevicesSelectionDialog/DialogSize")).toSize(), QSize(640, 420));
        QVERIFY(stored(QStringLiteral("ZvDevicesSelectionDialog/TableView")).isValid());

        // A new dialog over the same devices restores the marks and the size. The restored mark
        // alone is enough to enable OK.
        ZvDevicesSelectionDialog again(nullptr, m_ctl);
        QCOMPARE(marks(again), (QList<bool>{false, true, false}));
        QVERIFY(again.okButton()->isEnabled());
        QCOMPARE(again.size(), QSize(640, 420));
    }

    void removedEntryIsNotReported()
    {
        ZvDevicesSelectionDialog d(nullptr, m_ctl);
        d.selectAllButton()->click();
        // All three rows are checked; then the second device is removed while the dialog is still
        // open.
        HLConfigDevice *second = m_ctl->devices().at(1);
        XwError err;
        m_ctl->removeDevice(second);
        // Runs any deferred deletion left by the removal, so the removed device is gone before
        // selectedDevices is asked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Only the two remaining devices are reported.
        QCOMPARE(d.selectedDevices().size(), 2);
    }
};

QTEST_MAIN(TestZvDevicesSelectionDialog)
#include "tst_zvdevicesselectiondialog.moc"
