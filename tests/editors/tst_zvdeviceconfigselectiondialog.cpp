/*
 * Drives the module selection dialog over a small document built with the fixture helpers. It
 * checks the dialog's title and its single Module column, and that OK is enabled only while a row
 * is selected. It also checks that removing a module from the document drops its row and its
 * selection, that a double click accepts and hides the dialog, and that a module passed to the
 * constructor starts selected.
 */
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>

#include "editors/zvdeviceconfigselectiondialog.h"
#include "editorsfixture.h"
#include "uikit/tableparamsview.h"

using namespace EditorsFixture;

// Choosing one module: OK only with a selection, a double click accepts.
class TestZvDeviceConfigSelectionDialog : public QObject
{
    Q_OBJECT

    static QPoint rowCentre(const ZvDeviceConfigSelectionDialog &dialog, int row)
    {
        // Centre of the column 0 cell of the given row, in viewport coordinates, because the QTest
        // mouse events below are sent to the view's viewport.
        return dialog.view()->visualRect(dialog.view()->model()->index(row, 0)).center();
    }

private Q_SLOTS:
    void selectionAndDoubleClick()
    {
        HLConfig doc;
        addModule(doc, QStringLiteral("127.0.0.132"));
        HLConfigDevice *second = addModule(doc, QStringLiteral("127.0.0.133"));
        // The custom name lets row 1 be checked for that name instead of the module's address.
        second->setCustomName(QStringLiteral("pump"));
        ZvDeviceConfigSelectionDialog dialog(nullptr, doc.devicesCtl());
        dialog.show();
        // Clicks are sent only once the window is exposed, so they reach the view.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Module Selection"));
        QCOMPARE(dialog.view()->model()->columnCount(), 1);
        QCOMPARE(dialog.view()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Module"));
        QCOMPARE(dialog.view()->model()->index(1, 0).data().toString(), QStringLiteral("pump"));

        QAbstractButton *ok = dialog.buttonBox()->button(QDialogButtonBox::Ok);
        // Nothing is selected yet, so OK starts disabled.
        QVERIFY(!ok->isEnabled());
        QTest::mouseClick(dialog.view()->viewport(), Qt::LeftButton, {}, rowCentre(dialog, 0));
        QVERIFY(ok->isEnabled());
        // Clicking row 0 selects the first module and enables OK.
        QCOMPARE(dialog.selectedDevice(), doc.devicesCtl()->devices().at(0));

        // A removed module leaves the list and the selection (which the
        // view may move to its neighbour).
        HLConfigDevice *first = doc.devicesCtl()->devices().at(0);
        doc.devicesCtl()->removeDevice(first);
        QCOMPARE(dialog.view()->model()->rowCount(), 1);
        QVERIFY(dialog.selectedDevice() != first);
        // The view may move the selection to the remaining row or drop it, so OK must simply agree
        // with whether any device is still selected.
        QCOMPARE(ok->isEnabled(), dialog.selectedDevice() != nullptr);
        dialog.view()->clearSelection();
        QVERIFY(!ok->isEnabled());

        // A double click starts as a click.
        QTest::mouseClick(dialog.view()->viewport(), Qt::LeftButton, {}, rowCentre(dialog, 0));
        QTest::mouseDClick(dialog.view()->viewport(), Qt::LeftButton, {}, rowCentre(dialog, 0));
        // Only the named second module is left in row 0, so the accepted dialog must report it.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.selectedDevice(), second);
    }

    void startsWithTheCurrentModule()
    {
        HLConfig doc;
        addModule(doc, QStringLiteral("127.0.0.134"));
        HLConfigDevice *second = addModule(doc, QStringLiteral("127.0.0.135"));
        // The third constructor argument is the current module; it starts selected, so OK is
        // enabled without any click.
        ZvDeviceConfigSelectionDialog dialog(nullptr, doc.devicesCtl(), second);
        QCOMPARE(dialog.selectedDevice(), second);
        QVERIFY(dialog.buttonBox()->button(QDialogButtonBox::Ok)->isEnabled());
    }
};

QTEST_MAIN(TestZvDeviceConfigSelectionDialog)
#include "tst_zvdeviceconfigselectiondialog.moc"
