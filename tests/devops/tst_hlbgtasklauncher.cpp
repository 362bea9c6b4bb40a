#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include "bgtestfixtures.h"
#include "devops/hlbgmultitaskwait.h"
#include "devops/hlbgtasklauncher.h"

// The launcher is process-wide and stopping is for good, so the shutdown
// cases come last.
class TestHLBgTaskLauncher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ownThreadIsDeletedWhenItsTaskEnds();
    void sharedThreadRunsTasksInTurn();
    void startFromWorkerThread();
    void fanOutWavesLeaveNoThread();
    void stopAllAndWaitAll();
    void taskStartedWhileStoppingIsStopped();
    void waitAllHasADeadline();
};

void TestHLBgTaskLauncher::ownThreadIsDeletedWhenItsTaskEnds()
{
    HLBgTaskLauncher *launcher = HLBgTaskLauncher::instance();
    const int before = launcher->threadCount();
    QSemaphore gate;
    auto *task = new GateTask(&gate);
    QPointer<QThread> worker = launcher->startTask(task, true);
    QVERIFY(worker);
    QVERIFY(worker->isRunning());
    QCOMPARE(launcher->threadCount(), before + 1);
    gate.release();
    QTRY_VERIFY(worker.isNull());
    QCOMPARE(launcher->threadCount(), before);
}

// Top-level operations share one thread: one after another, and the thread
// stays for the next one.
void TestHLBgTaskLauncher::sharedThreadRunsTasksInTurn()
{
    HLBgTaskLauncher *launcher = HLBgTaskLauncher::instance();
    QSemaphore gate;
    QSemaphore entered;
    RecordingTracker first;
    RecordingTracker second;
    auto *a = new GateTask(&gate);
    a->entered = &entered;
    a->addTracker(&first);
    auto *b = new GateTask;
    b->entered = &entered;
    b->addTracker(&second);
    QPointer<QThread> shared = launcher->startTask(a, false);
    QCOMPARE(launcher->startTask(b, false), shared.data());
    QVERIFY(entered.tryAcquire(1, 10000));
    // b waits behind a in the same thread.
    QVERIFY(!entered.tryAcquire(1, 100));
    QCOMPARE(second.finishCount(), 0);
    gate.release();
    QTRY_COMPARE(second.finishCount(), 1);
    QCOMPARE(first.finishCount(), 1);
    QCOMPARE(first.lastThread(), shared.data());
    QTest::qWait(50);
    QVERIFY(shared);
    QVERIFY(shared->isRunning());
}

// Parent tasks start their sub-tasks from their own thread.
void TestHLBgTaskLauncher::startFromWorkerThread()
{
    struct Parent : HLBgSingleShotTask
    {
        RecordingTracker *subTracker = nullptr;
        QThread *subThread = nullptr;
        void run(XwError &) override
        {
            auto *sub = new GateTask;
            sub->addTracker(subTracker);
            subThread = HLBgTaskLauncher::instance()->startTask(sub, true);
        }
    };
    RecordingTracker parentTracker;
    RecordingTracker subTracker;
    auto *parent = new Parent;
    parent->subTracker = &subTracker;
    parent->addTracker(&parentTracker);
    QThread *sharedThread = HLBgTaskLauncher::instance()->startTask(parent, false);
    QTRY_COMPARE(subTracker.finishCount(), 1);
    QVERIFY(subTracker.lastThread() != sharedThread);
    QVERIFY(subTracker.lastThread() != QThread::currentThread());
    QTRY_COMPARE(parentTracker.finishCount(), 1);
}

// A task stuck in work that ignores stops must not hang the shutdown.
// Waves of short sub-tasks started from a worker, as operations fan out: a
// task's memory is soon taken by the next wave's, and a late word about the
// old task must not be taken for the new one, whose thread would then never
// be quit.
void TestHLBgTaskLauncher::fanOutWavesLeaveNoThread()
{
    struct Nothing : HLBgSingleShotTask
    {
        void run(XwError &) override {}
    };
    struct FanOut : HLBgSingleShotTask
    {
        void run(XwError &) override
        {
            HLBgMultiTaskWait wait;
            for (int i = 0; i < 32; ++i) {
                auto *sub = new Nothing;
                wait.addTask(sub, QString::number(i));
                HLBgTaskLauncher::instance()->startTask(sub, true);
            }
            wait.wait();
        }
    };
    HLBgTaskLauncher *launcher = HLBgTaskLauncher::instance();
    const int before = launcher->threadCount();
    for (int wave = 0; wave < 20; ++wave) {
        // The next wave starts the moment the last one has stopped, while
        // its task is being deleted: its memory is free for the next sub-task.
        QEventLoop loop;
        auto *task = new FanOut;
        connect(task, &HLBgTask::stopped, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        launcher->startTask(task, false);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // The shared thread stays (it may be new here); every other one goes.
    QTRY_VERIFY_WITH_TIMEOUT(launcher->threadCount() <= std::max(before, 1), 10000);
}

void TestHLBgTaskLauncher::waitAllHasADeadline()
{
    HLBgTaskLauncher *launcher = HLBgTaskLauncher::instance();
    QSemaphore gate;
    QSemaphore entered;
    auto *stuck = new GateTask(&gate);
    stuck->entered = &entered;
    // Started while stopping: asked to stop at once, but run() ignores it.
    QPointer<QThread> worker = launcher->startTask(stuck, true);
    QVERIFY(entered.tryAcquire(1, 10000));
    QVERIFY(!launcher->waitAll(200));
    QVERIFY(launcher->isAnyThreadRunning());
    // Given up, not deleted: deleting a running thread aborts the process.
    QVERIFY(worker);
    // Still retired once its task ends.
    gate.release();
    QTRY_VERIFY(worker.isNull());
    QVERIFY(launcher->waitAll(10000));
    QCOMPARE(launcher->threadCount(), 0);
}

void TestHLBgTaskLauncher::stopAllAndWaitAll()
{
    HLBgTaskLauncher *launcher = HLBgTaskLauncher::instance();
    RecordingTracker pollTracker;
    auto *poll = new KeepRunningTask;
    poll->addTracker(&pollTracker);
    QPointer<QThread> own = launcher->startTask(poll, true);
    QPointer<QThread> shared = launcher->startTask(new GateTask, false);
    QSemaphore gate;
    auto *longRun = new GateTask(&gate);
    QPointer<QThread> other = launcher->startTask(longRun, true);
    QTRY_VERIFY(launcher->isAnyThreadRunning());

    launcher->stopAll();
    QVERIFY(launcher->isStopping());
    QTRY_COMPARE(pollTracker.finishCount(), 1);
    QVERIFY(pollTracker.finishes().constFirst().canceled);
    // The shared thread quits once idle; the long run keeps its thread.
    QTRY_VERIFY(shared.isNull());
    QVERIFY(other && other->isRunning());
    QTimer::singleShot(300, this, [&] { gate.release(); });
    QVERIFY(launcher->waitAll());
    QVERIFY(!launcher->isAnyThreadRunning());
    QCOMPARE(launcher->threadCount(), 0);
    QTRY_VERIFY(own.isNull() && other.isNull());
}

void TestHLBgTaskLauncher::taskStartedWhileStoppingIsStopped()
{
    HLBgTaskLauncher *launcher = HLBgTaskLauncher::instance();
    QVERIFY(launcher->isStopping());
    RecordingTracker tracker;
    auto *late = new KeepRunningTask;
    late->addTracker(&tracker);
    launcher->startTask(late, false);
    QTRY_COMPARE(tracker.finishCount(), 1);
    QVERIFY(launcher->waitAll(10000));
    QCOMPARE(launcher->threadCount(), 0);
}

QTEST_GUILESS_MAIN(TestHLBgTaskLauncher)
#include "tst_hlbgtasklauncher.moc"
