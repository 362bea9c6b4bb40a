/*
 * Tests the shared operation progress indication: which operation it shows, which progress and
 * finish signals it passes on, and how waitOp blocks until an operation's finish arrives. The run
 * has one indication instance. initTestCase takes it, cleanup puts it back to idle after every
 * test, and a test that starts an operation by hand must also end it. Some tests call showOpStart,
 * showOpProgress and showOpFinish directly. Others go through a tracker on a task that runs in the
 * shared launcher, whose start and finish reach the indication. Single-shot timers that fire
 * inside a running waitOp set up the nested and early finishes.
 */
#include <QElapsedTimer>
#include <QPointer>
#include <QtTest>

#include "bgtestfixtures.h"
#include "devops/hlbgtasklauncher.h"
#include "devops/hlerrorindication.h"
#include "devops/hlopprogressindication.h"
#include "devops/hloptaskprogresstracker.h"

class TestHLOpProgressIndication : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void operationOfATask();
    void progressShown_data();
    void progressShown();
    void secondOperationGetsNoIndication();
    void disabledIndicationStillEndsWaits();
    void nestedWaitsKeepTheirOwnFinish();
    void finishBeforeWaitIsKept();
    void restartDropsAnUnclaimedResult();
    void messages_data();
    void messages();
    void cancel_data();
    void cancel();
    void waitDoesNotSpin();

private:
    // The indication's single instance, taken in initTestCase; the tests use it but do not own it.
    HLOpProgressIndication *ind = nullptr;
};

static const TestOpType &opType()
{
    // A function-local static gives one type object for the whole run, so the type pointer kept in
    // each HLOpInfo and tracker stays valid across tests.
    static const TestOpType type;
    return type;
}

static HLOpInfo opInfo(const QString &id)
{
    // Info for a start driven by hand, for the given id under the shared test type, with the last
    // member left null.
    return HLOpInfo{&opType(), id, nullptr};
}

void TestHLOpProgressIndication::initTestCase()
{
    ind = HLOpProgressIndication::instance();
    ind->setEnabled(true);
}

void TestHLOpProgressIndication::cleanup()
{
    // Runs after every test function and data row. It re-enables the indication, which
    // disabledIndicationStillEndsWaits turns off, and finishes any operation a failed check left
    // shown, so the next test starts idle.
    ind->setEnabled(true);
    if (ind->isBusy())
        ind->showOpFinish(ind->currentOp().id);
}

// The usual way: tracker on the stack, task in the shared thread, waitOp.
void TestHLOpProgressIndication::operationOfATask()
{
    // Spies made before the task starts, so the first busy change and the show are counted.
    QSignalSpy shown(ind, &HLOpProgressIndication::opShown);
    QSignalSpy state(ind, &HLOpProgressIndication::stateChanged);
    QSignalSpy hidden(ind, &HLOpProgressIndication::opHidden);
    HLFinishState finish;
    {
        // The false argument makes the operation not cancellable, as the first check in cancel
        // shows.
        HLOpTaskProgressTracker tracker(&opType(), "test_op_task", false);
        // The task should end with error -11, which the tracker hands on in the finish state
        // checked below.
        auto *task = new GateTask(nullptr, testError(-11));
        task->addTracker(&tracker);
        // Busy from the start of the operation on, before any dialog shows.
        connect(ind, &HLOpProgressIndication::stateChanged, this, [&](bool busy) {
            if (busy)
                QVERIFY(ind->isBusy());
        });
        HLBgTaskLauncher::instance()->startTask(task, false);
        // waitOp returns true once the finish for this id arrives, and copies its error and cancel
        // flag into finish.
        QVERIFY(ind->waitOp("test_op_task", &finish));
        // Removes the checking lambda so it cannot fire in later tests on the shared indication.
        disconnect(ind, &HLOpProgressIndication::stateChanged, this, nullptr);
    }
    QCOMPARE(finish.error.code(), -11);
    QVERIFY(!finish.canceled);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.at(0).at(0).value<HLOpInfo>().id, QString("test_op_task"));
    QCOMPARE(hidden.count(), 1);
    // Exactly one busy period: busy goes true at the show and false at the hide.
    QCOMPARE(state.count(), 2);
    QCOMPARE(state.at(0).at(0).toBool(), true);
    QCOMPARE(state.at(1).at(0).toBool(), false);
    QVERIFY(!ind->isBusy());
}

void TestHLOpProgressIndication::progressShown_data()
{
    QTest::addColumn<HLProgressState>("progress");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<qint64>("maximum");
    QTest::addColumn<QString>("label");
    QTest::newRow("midway") << HLProgressState{3, 10, "Block 3"} << qint64(3) << qint64(10) << "Block 3";
    // At or beyond the total, done is expected to be held one below it: both {10, 10} and {12, 10}
    // must show 9 of 10.
    QTest::newRow("done equals total") << HLProgressState{10, 10, ""} << qint64(9) << qint64(10) << "";
    QTest::newRow("done beyond total") << HLProgressState{12, 10, ""} << qint64(9) << qint64(10) << "";
    // Values above the 32-bit range must pass through unchanged.
    QTest::newRow("large") << HLProgressState{5000000000LL, 6000000000LL, ""} << qint64(5000000000LL)
                           << qint64(6000000000LL) << "";
}

void TestHLOpProgressIndication::progressShown()
{
    QFETCH(HLProgressState, progress);
    QFETCH(qint64, value);
    QFETCH(qint64, maximum);
    QFETCH(QString, label);

    QSignalSpy shown(ind, &HLOpProgressIndication::opProgressShown);
    ind->showOpStart(opInfo("test_op_progress"));
    // Progress for an id other than the shown one is dropped.
    ind->showOpProgress("another_op", HLProgressState{1, 2, "foreign"});
    QCOMPARE(shown.count(), 0);
    ind->showOpProgress("test_op_progress", progress);
    QCOMPARE(shown.count(), 1);
    const auto got = shown.at(0).at(0).value<HLProgressState>();
    QCOMPARE(got.done, value);
    QCOMPARE(got.total, maximum);
    QCOMPARE(got.text, label);
    ind->showOpFinish("test_op_progress");
    // After its finish, progress for the same id emits nothing, so the count stays at 1.
    ind->showOpProgress("test_op_progress", progress);
    QCOMPARE(shown.count(), 1);
}

// While one operation is shown another gets no indication, its finish leaves
// the shown one alone, and a wait for it still returns.
void TestHLOpProgressIndication::secondOperationGetsNoIndication()
{
    // Started by hand, so this test finishes it itself at the end.
    ind->showOpStart(opInfo("test_op_first"));
    QSignalSpy shown(ind, &HLOpProgressIndication::opShown);
    QSignalSpy hidden(ind, &HLOpProgressIndication::opHidden);
    QSignalSpy state(ind, &HLOpProgressIndication::stateChanged);
    HLFinishState finish;
    {
        HLOpTaskProgressTracker tracker(&opType(), "test_op_second", false);
        auto *task = new GateTask(nullptr, testError(-12));
        task->addTracker(&tracker);
        HLBgTaskLauncher::instance()->startTask(task, false);
        // The wait for an unshown second operation still returns with that operation's finish.
        QVERIFY(ind->waitOp("test_op_second", &finish));
    }
    QCOMPARE(finish.error.code(), -12);
    QCOMPARE(shown.count(), 0);
    QCOMPARE(hidden.count(), 0);
    QCOMPARE(state.count(), 0);
    // The first operation stays shown and busy after the second one's finish.
    QVERIFY(ind->isBusy());
    QCOMPARE(ind->currentOp().id, QString("test_op_first"));
    ind->showOpFinish("test_op_first");
    QCOMPARE(hidden.count(), 1);
    QVERIFY(!ind->isBusy());
}

void TestHLOpProgressIndication::disabledIndicationStillEndsWaits()
{
    // Disabled: nothing is shown and busy never changes, but the finish still ends the wait.
    // cleanup re-enables the indication.
    ind->setEnabled(false);
    QSignalSpy shown(ind, &HLOpProgressIndication::opShown);
    QSignalSpy state(ind, &HLOpProgressIndication::stateChanged);
    HLFinishState finish;
    HLOpTaskProgressTracker tracker(&opType(), "test_op_disabled", false);
    auto *task = new GateTask;
    task->addTracker(&tracker);
    HLBgTaskLauncher::instance()->startTask(task, false);
    QVERIFY(ind->waitOp("test_op_disabled", &finish));
    // A GateTask built with no arguments is expected to end with success.
    QVERIFY(finish.error.isSuccess());
    QCOMPARE(shown.count(), 0);
    QCOMPARE(state.count(), 0);
}

// An inner wait started while an outer one runs: the outer operation's finish
// arriving during the inner wait does not end it, and is kept for the outer
// wait, which returns right after the inner one.
void TestHLOpProgressIndication::nestedWaitsKeepTheirOwnFinish()
{
    QStringList order;
    HLFinishState inner;
    // Timeline: at about 20 ms, inside the outer wait, the inner wait starts. About 30 ms later
    // the outer finish arrives while the inner wait still runs. At about 170 ms the inner finish
    // ends the inner wait, and only then can the outer wait return.
    QTimer::singleShot(20, this, [&] {
        QTimer::singleShot(30, this, [&] { ind->showOpFinish("test_op_outer", {testError(-1), false}); });
        QTimer::singleShot(150, this, [&] {
            order.append("finish inner");
            ind->showOpFinish("test_op_inner", {testError(-2), true});
        });
        // Runs on the outer waitOp's call stack, so the outer call cannot return before this one
        // does.
        ind->waitOp("test_op_inner", &inner);
        order.append("inner returned");
    });
    HLFinishState outer;
    // Returns true although its finish came during the inner wait, because that result was kept
    // for it.
    QVERIFY(ind->waitOp("test_op_outer", &outer));
    order.append("outer returned");
    QCOMPARE(order, QStringList({"finish inner", "inner returned", "outer returned"}));
    QCOMPARE(outer.error.code(), -1);
    QVERIFY(!outer.canceled);
    QCOMPARE(inner.error.code(), -2);
    QVERIFY(inner.canceled);
}

// The inner operation finishes before its wait begins (while the outer wait
// runs); its wait returns at once with that finish.
void TestHLOpProgressIndication::finishBeforeWaitIsKept()
{
    HLFinishState inner;
    bool innerReturned = false;
    // The early finish comes before any wait for it. The zero-delay timer starts that wait on a
    // later event pass, and the wait must return at once with the stored -3.
    QTimer::singleShot(20, this, [&] {
        ind->showOpFinish("test_op_early", {testError(-3), false});
        QTimer::singleShot(0, this, [&] {
            ind->waitOp("test_op_early", &inner);
            innerReturned = true;
            // The outer operation finishes only after the inner wait has returned, so
            // innerReturned is already true when the outer wait ends.
            ind->showOpFinish("test_op_outer2");
        });
    });
    HLFinishState outer;
    QVERIFY(ind->waitOp("test_op_outer2", &outer));
    QVERIFY(innerReturned);
    QCOMPARE(inner.error.code(), -3);
    QVERIFY(outer.error.isSuccess());
}

// A result nobody waited for belongs to that run only: a new start of the same
// operation drops it, and the next wait gets the new finish.
void TestHLOpProgressIndication::restartDropsAnUnclaimedResult()
{
    // This first run finishes with -4 and nobody waits for it.
    ind->showOpStart(opInfo("test_op_again"));
    ind->showOpFinish("test_op_again", {testError(-4), false});
    // Restarting the same id must drop that unclaimed -4.
    ind->showOpStart(opInfo("test_op_again"));
    QTimer::singleShot(50, this, [&] { ind->showOpFinish("test_op_again"); });
    // Preset to -99 and canceled, so the checks prove that waitOp overwrote both fields with the
    // new finish.
    HLFinishState finish{testError(-99), true};
    QVERIFY(ind->waitOp("test_op_again", &finish));
    QVERIFY(finish.error.isSuccess());
    QVERIFY(!finish.canceled);
}

void TestHLOpProgressIndication::messages_data()
{
    QTest::addColumn<bool>("messages");
    QTest::addColumn<XwError>("error");
    QTest::addColumn<QString>("success");
    QTest::addColumn<QString>("failure");
    // An empty expected text means no signal of that kind is expected.
    QTest::newRow("no messages, success") << false << XwError() << "" << "";
    QTest::newRow("no messages, error") << false << testError() << "" << "";
    QTest::newRow("success message") << true << XwError() << "Test operation:Operation finished successfully" << "";
    QTest::newRow("error message") << true << testError() << ""
                                   << "Test operation: Operation finished with error. Broken on purpose!";
}

void TestHLOpProgressIndication::messages()
{
    QFETCH(bool, messages);
    QFETCH(XwError, error);
    QFETCH(QString, success);
    QFETCH(QString, failure);

    // Local type with messages on or off; it lives until the finish below has been reported.
    const TestOpType type(messages);
    QSignalSpy successes(ind, &HLOpProgressIndication::opSuccessFinished);
    // Errors come through the shared error indication, not through the progress indication.
    QSignalSpy errors(HLErrorIndication::instance(), &HLErrorIndication::error);
    ind->showOpStart(HLOpInfo{&type, "test_op_msg", nullptr});
    // A finish of another id shows nothing.
    ind->showOpFinish("test_op_other", {testError(), false});
    // The finish of test_op_other just before this shows nothing, so at most one signal of each
    // kind comes from this finish.
    ind->showOpFinish("test_op_msg", {error, false});
    QCOMPARE(successes.count(), success.isEmpty() ? 0 : 1);
    if (!success.isEmpty())
        QCOMPARE(successes.at(0).at(0).toString(), success);
    QCOMPARE(errors.count(), failure.isEmpty() ? 0 : 1);
    if (!failure.isEmpty()) {
        const auto descr = errors.at(0).at(0).value<QSharedPointer<const HLErrorDescription>>();
        QCOMPARE(descr->displayText(), failure);
        // The description carries the finish error unchanged.
        QCOMPARE(descr->error, error);
    }
}

void TestHLOpProgressIndication::cancel_data()
{
    QTest::addColumn<bool>("cancellable");
    QTest::newRow("cancellable") << true;
    QTest::newRow("not cancellable") << false;
}

// Cancel of the dialog reaches the task as a stop request only when the
// operation may be cancelled.
void TestHLOpProgressIndication::cancel()
{
    QFETCH(bool, cancellable);
    HLOpTaskProgressTracker tracker(&opType(), "test_op_cancel", cancellable);
    // Only a cancellable tracker offers itself as the cancel trigger.
    QCOMPARE(tracker.opInfo().cancelTrigger != nullptr, cancellable);
    auto *task = new KeepRunningTask;
    task->addTracker(&tracker);
    // Becomes null when the task object is deleted, which the last check waits for.
    QPointer<HLBgTask> alive(task);
    // The receiver goes with this function: the lambdas use its locals.
    QObject receiver;
    // Cancels as soon as the operation is shown, while the task is running.
    connect(ind, &HLOpProgressIndication::opShown, &receiver, [&] {
        ind->onOpCancelRequest();
        if (!cancellable) {
            // Nothing happened: the test ends the task itself.
            QTimer::singleShot(100, &receiver, [&] {
                // In the non-cancellable row the cancel must have sent no stop request. The manual
                // stopRequest then also ends in a canceled finish, so the canceled check holds for
                // both rows.
                QVERIFY(alive && !alive->isStopRequested());
                alive->stopRequest();
            });
        }
    });
    HLBgTaskLauncher::instance()->startTask(task, false);
    HLFinishState finish;
    QVERIFY(ind->waitOp("test_op_cancel", &finish));
    disconnect(ind, &HLOpProgressIndication::opShown, this, nullptr);
    QVERIFY(finish.canceled);
    // QTRY_VERIFY polls until the task has been deleted after it ended.
    QTRY_VERIFY(alive.isNull());
}

// The waiting main thread sleeps between its 100 ms housekeeping ticks.
void TestHLOpProgressIndication::waitDoesNotSpin()
{
    // The task is held on this semaphore until the timer releases it after 500 ms.
    QSemaphore gate;
    HLOpTaskProgressTracker tracker(&opType(), "test_op_slow", false);
    auto *task = new GateTask(&gate);
    task->addTracker(&tracker);
    HLBgTaskLauncher::instance()->startTask(task, false);
    QTimer::singleShot(500, this, [&] { gate.release(); });
    // Only the change in waitWakeUps over this one wait is measured.
    const quint64 before = ind->waitWakeUps();
    QElapsedTimer elapsed;
    elapsed.start();
    HLFinishState finish;
    QVERIFY(ind->waitOp("test_op_slow", &finish));
    const quint64 wakeUps = ind->waitWakeUps() - before;
    // Limit: one wake-up per 100 ms tick plus three. A wait of about 500 ms may wake at most 8
    // times, far fewer than a busy loop.
    QVERIFY2(wakeUps <= quint64(elapsed.elapsed() / 100 + 3), QByteArray::number(wakeUps));
}

QTEST_GUILESS_MAIN(TestHLOpProgressIndication)
#include "tst_hlopprogressindication.moc"
