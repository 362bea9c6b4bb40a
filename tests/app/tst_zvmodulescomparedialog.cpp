/*
 * End-to-end test of the module comparison dialog, driven through the main window. A simulated
 * module listens on a local address, and the window connects to it and writes the document. The
 * dialog opened with Ctrl+Shift+D lists the differences, takes the module's value into the
 * document and writes the document back. Two timers run beside the UI: the poll in inDialog finds
 * the dialog once it has compared and runs the steps in it, and m_boxCloser records and accepts
 * each modal message box. The stages run in one test, because each leaves the module and the
 * document in the state the next one expects.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>

#include <functional>

#include "app/mainwindow.h"
#include "app/mainwindowform.h"
#include "app/zvconfigstorage.h"
#include "app/zvmodulescomparedialog.h"
#include "appfixture.h"
#include "devops/zvdevicesconctrl.h"
#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "tests/hlconfig/hlconfigfixture.h"
#include "tests/modlink/zvsimprocess.h"
#include "xwmeas/deviceconfig.h"
#include "xwmeas/zvacqchannelconfig.h"
#include "xwmeas/zvacqconfig.h"
#include "xwmeas/zvconfig.h"
#include "xwmeas/zvconfighystval.h"
#include "xwmeas/zvmeasconfig.h"
#include "xwmeas/zvsetpointconfig.h"

using namespace AppFixture;
using DialogSteps = std::function<void(ZvModulesCompareDialog *)>;

// "Compare with Modules" against a simulated module, from the keyboard:
// the differences in words, taking the module's configuration into the
// document (and undoing it), writing the document's to the module.
class TestZvModulesCompareDialog : public QObject
{
    Q_OBJECT

    ZvSimProcess m_sim;
    // Each message box the closer accepted, as "title: text" and in order; cleared before a stage
    // whose boxes are checked.
    QStringList m_boxes;
    QTimer m_boxCloser;

    static QString address() { return QStringLiteral("127.0.0.240"); }

    static XwMeas::ZvConfigHystVal *alertUpper(HLConfigDevice *device)
    {
        // The one setpoint the test edits on both sides; the dialog words it as "Channel 2 ›
        // Velocity › Alert setpoint".
        return device->deviceConfig()->zvConfig()->acq()->channel(1)->measByNumber(1)->alert()->upper();
    }

    template <class T>
    static T *child(QWidget *dialog, const char *name)
    {
        // Finds a child by object name. The result is null when there is none, and the steps use
        // it without a check.
        return dialog->findChild<T *>(QLatin1String(name));
    }

    // The window's shortcuts work once it is active again after a dialog.
    static bool activate(QWidget &w)
    {
        w.activateWindow();
        return QTest::qWaitForWindowActive(&w);
    }

    // Opens the dialog with its shortcut, runs `steps` in it and makes sure
    // it is closed afterwards. False when no dialog came.
    static bool inDialog(MainWindow &w, const DialogSteps &steps)
    {
        // Captured by reference, so inDialog can report afterwards whether the steps ran; they run
        // at most once per call.
        bool seen = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, &poll, [&] {
            // Once its first read has ended: the read waits in a local event
            // loop that the steps must not sit on.
            ZvModulesCompareDialog *dialog = nullptr;
            // Scans the top-level widgets for a visible compare dialog. When none is found, or it
            // has not compared yet, the poll tries again 20 ms later.
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (auto *open = qobject_cast<ZvModulesCompareDialog *>(top); open && open->isVisible())
                    dialog = open;
            }
            if (!dialog || seen || !dialog->hasCompared())
                return;
            seen = true;
            poll.stop();
            steps(dialog);
            // If the steps left the dialog open it is rejected, so the modal loop the key click
            // started can return.
            if (dialog->isVisible())
                dialog->done(QDialog::Rejected);
        });
        // Started before the key click, because the click opens the dialog modally and returns
        // only when it closes. The timer keeps firing inside that modal loop.
        poll.start(20);
        if (!activate(w))
            return false;
        QTest::keyClick(&w, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        return seen;
    }

private Q_SLOTS:
    void initTestCase()
    {
        setIdentity();
        clearUiState();
        // The simulator serves the module at this address on port 502, the address the document's
        // device refers to.
        QVERIFY(m_sim.start({address() + ":502"}));
        connect(&m_boxCloser, &QTimer::timeout, this, [this] {
            // Every 50 ms, the active modal message box, if any, is recorded and accepted, so
            // stages that end in a box never block.
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                m_boxes << box->windowTitle() + QStringLiteral(": ") + box->text();
                box->accept();
            }
        });
        m_boxCloser.start(50);
    }

    void compareTakeUndoWrite()
    {
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        XwError err;
        HLConfigDevice *device = w.storage()->config()->devicesCtl()->addDevice(ipRef(address()), err);
        QVERIFY(err.isSuccess());
        // A module is given the measurements of enabled channels only.
        device->deviceConfig()->zvConfig()->acq()->channel(1)->setEnabled(true);
        // This value is written to the module before the document is edited, so the module keeps
        // 7.1 while the document later holds 7.5.
        alertUpper(device)->setValue(7.1);

        // In the Connection menu, under its object name.
        auto *action = w.findChild<QAction *>(QStringLiteral("actionCompareWithModules"));
        QVERIFY(action);
        QVERIFY(w.form()->menuConnection->actions().contains(action));

        // Nothing connected yet: the dialog says so.
        QString stateText;
        QVERIFY(inDialog(w, [&](ZvModulesCompareDialog *dialog) {
            QTRY_VERIFY(!child<QLabel>(dialog, "compareStateLabel")->text().isEmpty());
            stateText = child<QLabel>(dialog, "compareStateLabel")->text();
            QVERIFY(!child<QPushButton>(dialog, "compareWriteButton")->isEnabled());
            QTest::keyClick(dialog, Qt::Key_Escape);
        }));
        QVERIFY2(stateText.startsWith("No modules are connected"), qPrintable(stateText));

        QVERIFY(activate(w));
        // Ctrl+E connects. The wait lasts until the connection controller lists the one simulated
        // module.
        QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier);
        QTRY_COMPARE(w.conCtrl()->connectedDevices().size(), 1);
        m_boxes.clear();
        // Ctrl+W writes the document to the module. The write ends with one message box, which may
        // take up to 30 s to appear.
        QTest::keyClick(&w, Qt::Key_W, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes.size(), 1, 30000);
        // Editing after the write makes the document differ from the module in exactly one field.
        // edited keeps this state to compare against after Undo.
        alertUpper(device)->setValue(7.5);
        const QJsonObject edited = device->deviceConfig()->toJson();

        QStringList shown;
        QString shownRu;
        QString afterTake;
        QVERIFY(inDialog(w, [&](ZvModulesCompareDialog *dialog) {
            // Reading the module can take a while, hence the long timeout. One comparison stands
            // for the one connected module.
            QTRY_COMPARE_WITH_TIMEOUT(dialog->comparisons().size(), 1, 30000);
            auto *differences = child<QTreeWidget>(dialog, "compareDifferencesTable");
            QCOMPARE(differences->topLevelItemCount(), 1);
            // Four columns: where the field is, which field, the document's value and the module's
            // value.
            for (int column = 0; column < 4; ++column)
                shown << differences->topLevelItem(0)->text(column);
            stateText = child<QLabel>(dialog, "compareStateLabel")->text();
            dialog->grab().save(QStringLiteral("/tmp/zv-compare-dialog.png"));
            // A language switch words the differences anew.
            const QString translations = qEnvironmentVariable("ZV_BIN_DIR") + QStringLiteral("/translations");
            QList<QTranslator *> russian;
            for (const char *domain : {"xwmeas", "xwmeashl", "zvconfigurator"}) {
                // Parented to the dialog, so they are freed with it. Only those that load are
                // installed and counted, and all three domains must load.
                auto *translator = new QTranslator(dialog);
                if (translator->load(QStringLiteral("%1_ru").arg(QLatin1String(domain)), translations)) {
                    QCoreApplication::installTranslator(translator);
                    russian << translator;
                }
            }
            QCOMPARE(russian.size(), 3);
            QTRY_COMPARE(differences->topLevelItem(0)->text(1), QStringLiteral("верхний уровень"));
            shownRu = differences->topLevelItem(0)->text(0);
            dialog->grab().save(QStringLiteral("/tmp/zv-compare-dialog-ru.png"));
            for (QTranslator *translator : std::as_const(russian))
                QCoreApplication::removeTranslator(translator);
            // Removing the translators returns the wording to English, seen in the second column.
            QTRY_COMPARE(differences->topLevelItem(0)->text(1), QStringLiteral("upper level"));
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            // A mnemonic clicks its button after a short animation.
            QTest::keyClick(dialog, Qt::Key_T, Qt::AltModifier);
            // Taking the module's value makes the comparison Same; the document is what changed,
            // not the module.
            QTRY_COMPARE(dialog->comparisons().first().status, ModuleComparison::Same);
            afterTake = child<QLabel>(dialog, "compareStateLabel")->text();
            QTest::keyClick(dialog, Qt::Key_Escape);
        }));
        QCOMPARE(shown, (QStringList{"Channel 2 \u203a Velocity \u203a Alert setpoint", "upper level", "7.5 mm/s",
                                     "7.1 mm/s"}));
        QCOMPARE(shownRu, QStringLiteral("Канал 2 \u203a Виброскорость \u203a Уставка предупреждения"));
        QCOMPARE(stateText, QStringLiteral("Modules that differ from the document: 1."));
        QCOMPARE(afterTake, QStringLiteral("Every module holds the document's configuration."));
        // The module's configuration is in the document now...
        QCOMPARE(float(alertUpper(device)->value()), 7.1f);
        // ...as one modification, which Undo takes back.
        QVERIFY(activate(w));
        // Ctrl+Z undoes the take in one step. The document is back to 7.5 while the module still
        // holds 7.1, so the next dialog opens with Different.
        QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(device->deviceConfig()->toJson(), edited);

        // Write the document's configuration into the module instead.
        m_boxes.clear();
        QVERIFY(inDialog(w, [&](ZvModulesCompareDialog *dialog) {
            QTRY_COMPARE_WITH_TIMEOUT(dialog->comparisons().size(), 1, 30000);
            QCOMPARE(dialog->comparisons().first().status, ModuleComparison::Different);
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QTest::keyClick(dialog, Qt::Key_W, Qt::AltModifier);
            // value(0) yields a default entry while the list is empty, where first() needs an
            // element to exist.
            QTRY_COMPARE_WITH_TIMEOUT(dialog->comparisons().value(0).status, ModuleComparison::Same, 30000);
            stateText = child<QLabel>(dialog, "compareStateLabel")->text();
        }));
        QCOMPARE(m_boxes, QStringList{"Write modules configuration: Modules configuration write is done successfully!"});
        QCOMPARE(stateText, QStringLiteral("Every module holds the document's configuration."));
        // Writing to the module leaves the document unchanged.
        QCOMPARE(device->deviceConfig()->toJson(), edited);

        QVERIFY(activate(w));
        // Ctrl+Q ends the connection, and the controller must be inactive afterwards.
        QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!w.conCtrl()->isActive());
    }
};

QTEST_MAIN(TestZvModulesCompareDialog)
#include "tst_zvmodulescomparedialog.moc"
