/*
 * Tests a background task's lifecycle, from start and stop requests to its single finish report.
 * Single-shot and keep-running tasks go through the process-wide launcher into worker threads;
 * other tasks are driven directly on the test thread with processStart, stopRequest, abort and
 * cancel. The fixtures report through atomics and a mutex-guarded event log, so the test thread
 * reads them safely once a QPointer shows the task deleted. The checks cover one finish per task,
 * doStop at most once, stop requests before, during and after the run, abort as a mere mark, and
 * the order in which trackers, doStop and signals are reached.
 */
#include <QPointer>
#include <QtTest>

#include "bgtestfixtures.h"
#include "devops/hlbgtasklauncher.h"

class TestHLBgTask : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void singleShot_data();
    void singleShot();
    void finishesOnce_data();
    void finishesOnce();
    void stopAfterFinishChangesNothing();
    void abortOnlyMarks();
    void notificationOrder();
};

// Row "stop first, run honours it": the stop marks the task canceled before run(), GateTask
// returns early on isCanceled(), and `ran` stays false.
void TestHLBgTask::singleShot_data()
{
    QTest::addColumn<bool>("stopFirst");
    QTest::addColumn<bool>("honoursCancel");
    QTest::addColumn<XwError>("error");
    QTest::addColumn<bool>("ran");
    QTest::newRow("plain run") << false << false << XwError() << true;
    QTest::newRow("run with error") << false << false << testError() << true;
    QTest::newRow("stop first, run ignores it") << true << false << XwError() << true;
    QTest::newRow("stop first, run honours it") << true << true << XwError() << false;
}

// One finish with the run's error, then stopped, then deleted; a stop that
// came first marks the finish canceled but does not keep run() from running.
void TestHLBgTask::singleShot()
{
    QFETCH(bool, stopFirst);
    QFETCH(bool, honoursCancel);
    QFETCH(XwError, error);
    QFETCH(bool, ran);

    RecordingTracker tracker;
    std::atomic<bool> didRun{false};
    // No release semaphore, so run() never blocks; its `error` is added to the run's XwError and
    // must come back in the finish state.
    auto *task = new GateTask(nullptr, error, honoursCancel);
    task->ran = &didRun;
    task->addTracker(&tracker);
    std::atomic<int> finishesAtStopped{-1};
    // Direct, so the lambda runs in the task's thread as `stopped` is emitted, before deletion;
    // the -1 start fails the check if `stopped` never came, and 1 proves the finish was reported
    // before it.
    connect(task, &HLBgTask::stopped, task, [&] { finishesAtStopped = tracker.finishCount(); }, Qt::DirectConnection);
    // The test never deletes the task; it waits for this pointer to clear as the sign that the
    // task's whole life is over.
    QPointer<HLBgTask> alive(task);
    if (stopFirst)
        task->stopRequest();
    QThread *worker = HLBgTaskLauncher::instance()->startTask(task, true);
    QVERIFY(worker != QThread::currentThread());

    QTRY_VERIFY(alive.isNull());
    QCOMPARE(tracker.events(), QStringList({"started", "finished"}));
    QCOMPARE(finishesAtStopped.load(), 1);
    QCOMPARE(didRun.load(), ran);
    const HLFinishState state = tracker.finishes().constFirst();
    QCOMPARE(state.error, error);
    // Row "stop first, run ignores it" shows canceled set although run() ran to its end.
    QCOMPARE(state.canceled, stopFirst);
}

void TestHLBgTask::finishesOnce_data()
{
    QTest::addColumn<QString>("order");
    QTest::newRow("stop before start") << "before";
    QTest::newRow("stop right after start request") << "racing";
    QTest::newRow("stop while doStart runs") << "during-start";
    QTest::newRow("stop while running") << "running";
    QTest::newRow("double stop while running") << "double";
}

// Whatever the order of start and stop requests, a task that keeps running
// after doStart() ends exactly once, with doStop() once and canceled set.
void TestHLBgTask::finishesOnce()
{
    QFETCH(QString, order);

    RecordingTracker tracker;
    std::atomic<int> doStopCalls{0};
    QSemaphore entered;
    QSemaphore gate;
    // Only this order gets a gate: doStart() releases `entered`, then blocks until the test has
    // sent its stop.
    const bool gated = order == QLatin1String("during-start");
    auto *task = new KeepRunningTask(&doStopCalls, &entered, gated ? &gate : nullptr);
    task->addTracker(&tracker);
    QPointer<HLBgTask> alive(task);

    if (order == QLatin1String("before"))
        task->stopRequest();
    HLBgTaskLauncher::instance()->startTask(task, true);
    if (order == QLatin1String("racing")) {
        // Sent without waiting, so it may land before, during or after doStart(); every case must
        // still end with one finish.
        task->stopRequest();
    } else if (gated) {
        // Bounded wait; the stop goes in while doStart() is blocked, and only then is doStart()
        // let through to return true.
        QVERIFY(entered.tryAcquire(1, 10000));
        task->stopRequest();
        gate.release();
    } else if (order != QLatin1String("before")) {
        QVERIFY(entered.tryAcquire(1, 10000));
        // Not finished by itself.
        QTest::qWait(50);
        QCOMPARE(tracker.finishCount(), 0);
        task->stopRequest();
        if (order == QLatin1String("double"))
            task->stopRequest();
    }

    QTRY_VERIFY(alive.isNull());
    QCOMPARE(tracker.finishCount(), 1);
    // Holds for "double" and "before" too: neither a second stop nor a stop before start adds a
    // doStop() call.
    QCOMPARE(doStopCalls.load(), 1);
    QVERIFY(tracker.finishes().constFirst().canceled);
}

// Driven synchronously on the test thread: processStart() runs doStart() at once, and the first
// stopRequest() finishes the task before returning. Later stops, processStop() and a new
// processStart() leave both counts at 1.
void TestHLBgTask::stopAfterFinishChangesNothing()
{
    RecordingTracker tracker;
    std::atomic<int> doStopCalls{0};
    KeepRunningTask task(&doStopCalls);
    task.addTracker(&tracker);
    task.processStart();
    QVERIFY(task.isRunning());
    QCOMPARE(tracker.finishCount(), 0);
    task.stopRequest();
    QCOMPARE(tracker.finishCount(), 1);
    QVERIFY(!task.isRunning());
    task.stopRequest();
    task.processStop();
    task.processStart();
    QCOMPARE(tracker.finishCount(), 1);
    QCOMPARE(doStopCalls.load(), 1);
}

void TestHLBgTask::abortOnlyMarks()
{
    RecordingTracker tracker;
    KeepRunningTask task;
    task.addTracker(&tracker);
    QSignalSpy stopSignals(&task, &HLBgTask::stopRequested);
    task.processStart();
    QVERIFY(!task.isCanceled());
    task.abort();
    QVERIFY(task.isCanceled());
    QVERIFY(task.isAborted());
    QVERIFY(!task.isStopRequested());
    QVERIFY(task.isRunning());
    QCOMPARE(stopSignals.count(), 0);
    QCOMPARE(tracker.finishCount(), 0);
    // isCanceled() is already true, but the finish state stays uncanceled until the task actually
    // finishes, here through cancel().
    QVERIFY(!task.finishState().canceled);
    task.cancel();
    QCOMPARE(tracker.finishCount(), 1);
    QVERIFY(tracker.finishes().constFirst().canceled);
}

// Trackers hear start, progress and finish in registration order; doStop()
// runs before the trackers are told, `stopped` after; the finish carries the
// error set last.
void TestHLBgTask::notificationOrder()
{
    // Both trackers append to one shared log, so their calls interleave visibly with the task's
    // and the signals' entries.
    struct OrderTracker : HLBgTaskTracker
    {
        OrderTracker(QStringList *log, const QString &name) : log(log), name(name) {}
        void taskStarted(HLBgTask *) override { log->append(name + " started"); }
        void taskProgress(HLBgTask *, const HLProgressState &p) override
        {
            log->append(name + QStringLiteral(" progress %1 %2").arg(p.done).arg(p.text));
        }
        void taskFinished(HLBgTask *, const HLFinishState &s) override
        {
            log->append(name + QStringLiteral(" finished %1").arg(s.error.code()));
        }
        QStringList *log;
        QString name;
    };
    struct LoggingTask : HLBgTask
    {
        explicit LoggingTask(QStringList *log) : log(log) {}
        bool doStart() override
        {
            log->append("doStart");
            // done 3, total 10, text "step"; the tracker logs done and text, giving "a progress 3
            // step".
            setProgress({3, 10, "step"});
            setError(testError(-1));
            setError(testError(-2));
            return true;
        }
        void doStop() override { log->append("doStop"); }
        QStringList *log;
    };

    QStringList log;
    LoggingTask task(&log);
    OrderTracker first(&log, "a");
    OrderTracker second(&log, "b");
    task.addTracker(&first);
    task.addTracker(&second);
    // `first` is added twice, yet the expected log names "a" once per event: a duplicate
    // registration is not notified twice.
    task.addTracker(&first);
    connect(&task, &HLBgTask::started, this, [&] { log.append("started"); });
    connect(&task, &HLBgTask::stopped, this, [&] { log.append("stopped"); });
    // Everything here runs in the test thread, so the whole sequence has happened by the time
    // stopRequest() returns and the log can be compared at once.
    task.startRequest();
    task.stopRequest();
    QCOMPARE(log, QStringList({"started", "a started", "b started", "doStart", "a progress 3 step", "b progress 3 step",
                               "doStop", "a finished -2", "b finished -2", "stopped"}));
}

QTEST_GUILESS_MAIN(TestHLBgTask)
#include "tst_hlbgtask.moc"
