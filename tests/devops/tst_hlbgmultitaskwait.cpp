#include <QPointer>
#include <QtTest>

#include "bgtestfixtures.h"
#include "devops/hlbgmultitaskwait.h"
#include "devops/hlbgtasklauncher.h"

using Keys = QStringList;
using Codes = QList<int>;

// A parent task as the module operations run it: one sub-task per key in
// threads of their own, a wait, then the results by key. Sub-task i fails
// with code -(i + 1) unless its code is 0; sub-tasks wait for `gate` when
// given. What the parent saw is copied out before it finishes.
class FanOutTask : public HLBgSingleShotTask
{
public:
    Keys keys;
    Codes codes;
    QSemaphore *gate = nullptr;
    int timeoutMs = -1;

    // Read after the parent's finish.
    bool waited = false;
    int pendingAfterWait = -1;
    quint64 wakeUps = 0;
    QHash<QString, int> resultCodes;
    QStringList missing;

    void run(XwError &) override
    {
        HLBgMultiTaskWait wait;
        for (qsizetype i = 0; i < keys.size(); ++i) {
            const XwError err = codes.at(i) ? testError(codes.at(i)) : XwError();
            auto *sub = new GateTask(gate, err);
            wait.addTask(sub, keys.at(i));
            HLBgTaskLauncher::instance()->startTask(sub, true);
        }
        waited = wait.wait(timeoutMs);
        pendingAfterWait = wait.pendingCount();
        wakeUps = wait.wakeUps();
        for (const QString &key : keys) {
            if (const HLFinishState *r = wait.result(key))
                resultCodes.insert(key, r->error.code());
            else
                missing.append(key);
        }
        // Nothing may be left behind on this stack.
        if (!waited)
            wait.wait();
    }
};

class TestHLBgMultiTaskWait : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void results_data();
    void results();
    void waitDoesNotSpin();
    void waitHasADeadline();
};

void TestHLBgMultiTaskWait::results_data()
{
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<Codes>("codes");
    QTest::addColumn<Keys>("missing");
    QTest::newRow("no sub-tasks") << Keys{} << Codes{} << Keys{};
    QTest::newRow("one per key") << Keys{"Device1", "Device2", "Device3"} << Codes{0, -5, 0} << Keys{};
    QTest::newRow("empty key: waited, not stored") << Keys{"Device1", ""} << Codes{0, -4} << Keys{""};
    QTest::newRow("same key twice") << Keys{"Device1", "Device1"} << Codes{-3, -3} << Keys{};
}

void TestHLBgMultiTaskWait::results()
{
    QFETCH(Keys, keys);
    QFETCH(Codes, codes);
    QFETCH(Keys, missing);

    RecordingTracker tracker;
    auto *parent = new FanOutTask;
    parent->keys = keys;
    parent->codes = codes;
    parent->addTracker(&tracker);
    // Copied out by a direct connection in the parent's thread, before deletion.
    bool waited = false;
    int pending = -1;
    QHash<QString, int> got;
    QStringList gotMissing;
    std::atomic<bool> copied{false};
    connect(parent, &HLBgTask::stopped, parent, [&, parent] {
        waited = parent->waited;
        pending = parent->pendingAfterWait;
        got = parent->resultCodes;
        gotMissing = parent->missing;
        copied = true;
    }, Qt::DirectConnection);
    HLBgTaskLauncher::instance()->startTask(parent, false);
    QTRY_VERIFY(copied.load());
    QCOMPARE(tracker.finishCount(), 1);

    QVERIFY(waited);
    QCOMPARE(pending, 0);
    QCOMPARE(gotMissing, missing);
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys.at(i).isEmpty())
            continue;
        QVERIFY(got.contains(keys.at(i)));
        QCOMPARE(got.value(keys.at(i)), codes.at(i));
    }
}

// While its sub-tasks work, the waiting parent sleeps: it wakes up for the
// last finish, not in steps and not in a spin.
void TestHLBgMultiTaskWait::waitDoesNotSpin()
{
    QSemaphore gate;
    RecordingTracker tracker;
    auto *parent = new FanOutTask;
    parent->keys = Keys{"Device1", "Device2"};
    parent->codes = Codes{0, 0};
    parent->gate = &gate;
    parent->addTracker(&tracker);
    std::atomic<quint64> wakeUps{0};
    std::atomic<bool> copied{false};
    connect(parent, &HLBgTask::stopped, parent, [&, parent] {
        wakeUps = parent->wakeUps;
        copied = true;
    }, Qt::DirectConnection);
    HLBgTaskLauncher::instance()->startTask(parent, false);
    QTest::qWait(300);
    gate.release();
    QTest::qWait(200);
    gate.release();
    QTRY_VERIFY(copied.load());
    QVERIFY2(wakeUps <= 2, QByteArray::number(wakeUps.load()));
}

void TestHLBgMultiTaskWait::waitHasADeadline()
{
    QSemaphore gate;
    RecordingTracker tracker;
    auto *parent = new FanOutTask;
    parent->keys = Keys{"Device1"};
    parent->codes = Codes{-9};
    parent->gate = &gate;
    parent->timeoutMs = 150;
    parent->addTracker(&tracker);
    bool waited = true;
    int pending = -1;
    QStringList missing;
    std::atomic<bool> copied{false};
    connect(parent, &HLBgTask::stopped, parent, [&, parent] {
        waited = parent->waited;
        pending = parent->pendingAfterWait;
        missing = parent->missing;
        copied = true;
    }, Qt::DirectConnection);
    HLBgTaskLauncher::instance()->startTask(parent, false);
    // The parent gave up at its deadline and now waits without one.
    QTest::qWait(500);
    QCOMPARE(tracker.finishCount(), 0);
    gate.release();
    QTRY_VERIFY(copied.load());
    QVERIFY(!waited);
    QCOMPARE(pending, 1);
    QCOMPARE(missing, QStringList{"Device1"});
}

QTEST_GUILESS_MAIN(TestHLBgMultiTaskWait)
#include "tst_hlbgmultitaskwait.moc"
