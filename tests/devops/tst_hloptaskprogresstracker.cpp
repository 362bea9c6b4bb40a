/*
 * Tests how a task progress tracker turns the start, progress and finish of tasks into operation
 * signals. Several tasks can report to one tracker, but it follows one task at a time: the first
 * to start is the operation, and the others are ignored until it finishes. Here the tasks are
 * driven by hand through processStart, setProgress, setError and stopRequest, with no launcher or
 * thread.
 */
#include <QtTest>

#include "bgtestfixtures.h"
#include "devops/hloptaskprogresstracker.h"

class TestHLOpTaskProgressTracker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsOneTaskAtATime();
    void cancelStopsTheCurrentTask();
};

// The first task to start is the operation; another task's start, progress
// and finish change nothing until the first has finished.
void TestHLOpTaskProgressTracker::followsOneTaskAtATime()
{
    const TestOpType type;
    HLOpTaskProgressTracker tracker(&type, "test_op", false);
    QSignalSpy starts(&tracker, &HLOpTaskProgressTracker::opStart);
    QSignalSpy progress(&tracker, &HLOpTaskProgressTracker::opProgress);
    QSignalSpy finishes(&tracker, &HLOpTaskProgressTracker::opFinish);
    KeepRunningTask first;
    KeepRunningTask second;
    first.addTracker(&tracker);
    second.addTracker(&tracker);

    first.processStart();
    // first started while the tracker was idle, so second's start is ignored.
    second.processStart();
    QCOMPARE(starts.count(), 1);
    const auto info = starts.at(0).at(0).value<HLOpInfo>();
    QCOMPARE(info.type, &type);
    QCOMPARE(info.id, QString("test_op"));
    QVERIFY(!info.cancelTrigger);

    second.setProgress({1, 4, "other"});
    first.setProgress({2, 4, "mine"});
    QCOMPARE(progress.count(), 1);
    QCOMPARE(progress.at(0).at(0).toString(), QString("test_op"));
    QCOMPARE(progress.at(0).at(1).value<HLProgressState>().text, QString("mine"));

    // Stopping the ignored task emits no finish.
    second.stopRequest();
    QCOMPARE(finishes.count(), 0);
    first.setError(testError(-6));
    // The finish carries the error set before the stop, and a stop counts as canceled.
    first.stopRequest();
    QCOMPARE(finishes.count(), 1);
    const auto state = finishes.at(0).at(1).value<HLFinishState>();
    QCOMPARE(state.error.code(), -6);
    QVERIFY(state.canceled);

    // Idle again: the next task is followed.
    KeepRunningTask third;
    third.addTracker(&tracker);
    third.processStart();
    QCOMPARE(starts.count(), 2);
    third.stopRequest();
    QCOMPARE(finishes.count(), 2);
}

void TestHLOpTaskProgressTracker::cancelStopsTheCurrentTask()
{
    const TestOpType type;
    HLOpTaskProgressTracker tracker(&type, "test_op_cancel", true);
    QCOMPARE(tracker.opInfo().cancelTrigger, static_cast<HLCancelTrigger *>(&tracker));
    // With no task followed yet, the cancel reaches nothing: the task added afterwards is not
    // asked to stop.
    tracker.cancel();
    KeepRunningTask task;
    task.addTracker(&tracker);
    QVERIFY(!task.isStopRequested());
    task.processStart();
    // Now a task is followed, and the cancel stops it at once.
    tracker.cancel();
    QVERIFY(task.isStopRequested());
    QVERIFY(!task.isRunning());
    QVERIFY(task.finishState().canceled);
}

QTEST_GUILESS_MAIN(TestHLOpTaskProgressTracker)
#include "tst_hloptaskprogresstracker.moc"
