/*
 * Drives HLOpProgressDialog through the shared HLOpProgressIndication and checks the dialog it
 * shows for the current operation. It covers the dialog's settings, its capped progress and label
 * updates, that Escape is ignored, that Cancel stops the task, that blocking the indication hides
 * the dialog, and that a second concurrent operation gets no dialog of its own. initTestCase sets
 * up the indication, the presenter and a tracked main window once for all tests. cleanup finishes
 * any operation left running, so every test starts with no dialog.
 */
#include <QMainWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QtTest>

#include <limits>

#include "bgtestfixtures.h"
#include "devops/hlbgtasklauncher.h"
#include "devops/hlopprogressindication.h"
#include "devops/hloptaskprogresstracker.h"
#include "devopsui/hlopprogressdialog.h"
#include "uikit/hlmainwindowtracker.h"

class TestHLOpProgressDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void dialogOfAnOperation_data();
    void dialogOfAnOperation();
    void progressNeverReachesTheMaximum();
    void escapeIsSwallowed();
    void cancelButtonCancels();
    void blockIndication();
    void secondOperationGetsNoDialog();

private:
    // The indication, presenter and window are shared by every test and set once in initTestCase.
    HLOpProgressIndication *ind = nullptr;
    HLOpProgressDialog *presenter = nullptr;
    QMainWindow *window = nullptr;
};

// One static operation type serves every test, so pointers to it stay valid after each tracker is
// gone.
static const TestOpType &opType()
{
    static const TestOpType type;
    return type;
}

void TestHLOpProgressDialog::initTestCase()
{
    ind = HLOpProgressIndication::instance();
    ind->setEnabled(true);
    presenter = new HLOpProgressDialog(ind, this);
    window = new QMainWindow;
    window->show();
    // Pushing the window makes it the parent for the dialogs, as dialogOfAnOperation checks.
    HLMainWindowTracker::instance()->push(window);
}

void TestHLOpProgressDialog::cleanupTestCase()
{
    HLMainWindowTracker::instance()->pop(window);
    delete window;
}

void TestHLOpProgressDialog::cleanup()
{
    // Unblocking comes first so the minimum duration is restored; then an operation left open, as
    // in progressNeverReachesTheMaximum, is finished.
    ind->blockIndication(false);
    if (ind->isBusy())
        ind->showOpFinish(ind->currentOp().id);
    QVERIFY(!presenter->dialog());
}

void TestHLOpProgressDialog::dialogOfAnOperation_data()
{
    QTest::addColumn<bool>("cancellable");
    QTest::newRow("cancellable") << true;
    QTest::newRow("not cancellable") << false;
}

void TestHLOpProgressDialog::dialogOfAnOperation()
{
    QFETCH(bool, cancellable);
    HLOpTaskProgressTracker tracker(&opType(), "test_op_dialog", cancellable);
    ind->showOpStart(tracker.opInfo());
    QPointer<QProgressDialog> dialog = presenter->dialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->parentWidget(), window);
    QVERIFY(dialog->isModal());
    QCOMPARE(dialog->minimumWidth(), 300);
    // Because of this 500 ms minimum duration, the visibility check below must use QTRY.
    QCOMPARE(dialog->minimumDuration(), 500);
    QVERIFY(!dialog->autoClose());
    QCOMPARE(dialog->windowTitle(), QString("Test operation"));
    QCOMPARE(dialog->labelText(), QString("Test operation"));
    QCOMPARE(dialog->value(), 0);
    const Qt::WindowFlags flags = dialog->windowFlags();
    QVERIFY(flags.testFlag(Qt::Dialog));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    // A cancel button exists only for a cancellable operation.
    QCOMPARE(dialog->findChild<QPushButton *>() != nullptr, cancellable);
    // Appears after its minimum duration, goes with the finish.
    QTRY_VERIFY(dialog->isVisible());
    ind->showOpFinish("test_op_dialog");
    QVERIFY(!presenter->dialog());
    // The dialog is deleted later, so the guard becomes null only once events run.
    QTRY_VERIFY(dialog.isNull());
}

void TestHLOpProgressDialog::progressNeverReachesTheMaximum()
{
    ind->showOpStart(HLOpInfo{&opType(), "test_op_progress", nullptr});
    QProgressDialog *dialog = presenter->dialog();
    ind->showOpProgress("test_op_progress", {4, 8, "Writing block 4"});
    QCOMPARE(dialog->maximum(), 8);
    QCOMPARE(dialog->value(), 4);
    QCOMPARE(dialog->labelText(), QString("Writing block 4"));
    // A value equal to the maximum is shown as 7, one below it, and an empty label keeps the
    // previous text.
    ind->showOpProgress("test_op_progress", {8, 8, ""});
    QCOMPARE(dialog->value(), 7);
    QCOMPARE(dialog->labelText(), QString("Writing block 4"));
    QVERIFY(presenter->dialog());
    // Progress for an id other than the current operation leaves the dialog untouched.
    ind->showOpProgress("other_op", {1, 2, "Foreign"});
    QCOMPARE(dialog->labelText(), QString("Writing block 4"));
}

void TestHLOpProgressDialog::escapeIsSwallowed()
{
    const TestOpType type;
    HLOpTaskProgressTracker tracker(&type, "test_op_esc", true);
    auto *task = new KeepRunningTask;
    task->addTracker(&tracker);
    QPointer<HLBgTask> alive(task);
    HLBgTaskLauncher::instance()->startTask(task, false);
    QTRY_VERIFY(presenter->dialog());
    QProgressDialog *dialog = presenter->dialog();
    QTRY_VERIFY(dialog->isVisible());
    // Escape neither closes nor cancels the dialog, and 100 ms later the task still has no stop
    // request.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->wasCanceled());
    QTest::qWait(100);
    QVERIFY(alive && !alive->isStopRequested());
    // The task keeps running until asked, so it is stopped here so that waitOp can return.
    alive->stopRequest();
    HLFinishState finish;
    QVERIFY(ind->waitOp("test_op_esc", &finish));
}

void TestHLOpProgressDialog::cancelButtonCancels()
{
    HLOpTaskProgressTracker tracker(&opType(), "test_op_cancel", true);
    auto *task = new KeepRunningTask;
    task->addTracker(&tracker);
    HLBgTaskLauncher::instance()->startTask(task, false);
    QTRY_VERIFY(presenter->dialog());
    auto *button = presenter->dialog()->findChild<QPushButton *>();
    QVERIFY(button);
    // The click is queued to the event loop, so it fires after waitOp starts waiting rather than
    // before.
    QTimer::singleShot(0, button, [button] { button->click(); });
    HLFinishState finish;
    QVERIFY(ind->waitOp("test_op_cancel", &finish));
    QVERIFY(finish.canceled);
    QVERIFY(!presenter->dialog());
}

void TestHLOpProgressDialog::blockIndication()
{
    ind->showOpStart(HLOpInfo{&opType(), "test_op_block", nullptr});
    QProgressDialog *dialog = presenter->dialog();
    ind->blockIndication(true);
    // Blocking pushes the minimum duration to the largest int so the dialog never shows;
    // unblocking sets 200, not the initial 500.
    QCOMPARE(dialog->minimumDuration(), std::numeric_limits<int>::max());
    ind->blockIndication(false);
    QCOMPARE(dialog->minimumDuration(), 200);
}

void TestHLOpProgressDialog::secondOperationGetsNoDialog()
{
    ind->showOpStart(HLOpInfo{&opType(), "test_op_shown", nullptr});
    QPointer<QProgressDialog> dialog = presenter->dialog();
    HLOpTaskProgressTracker tracker(&opType(), "test_op_hidden", false);
    auto *task = new GateTask;
    task->addTracker(&tracker);
    HLBgTaskLauncher::instance()->startTask(task, false);
    HLFinishState finish;
    QVERIFY(ind->waitOp("test_op_hidden", &finish));
    // The first operation keeps its dialog and label while the second one runs and finishes.
    QCOMPARE(presenter->dialog(), dialog.data());
    QVERIFY(dialog);
    QCOMPARE(dialog->labelText(), QString("Test operation"));
}

QTEST_MAIN(TestHLOpProgressDialog)
#include "tst_hlopprogressdialog.moc"
