// The open context a worker waits on: woken by the answer from another
// thread, ended by its deadline with "not found" for every reference, and
// deaf to an answer that comes too late.
#include <QThread>
#include <QtTest>

#include <memory>

#include "devops/hldevicesopencontext.h"
#include "hlconfig/hlerrors.h"
#include "modlink/zvdevicerefipaddr.h"
#include "modlink/zvdevicerefnetsvc.h"
#include "modlink/zvmodule.h"

using namespace XwMeas;

class TestHLDevicesOpenContext : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsCopiesOfReferences();
    void answerWakesWaitingWorker();
    void deadline_data();
    void deadline();
};

void TestHLDevicesOpenContext::keepsCopiesOfReferences()
{
    auto ip = std::make_unique<ZvDeviceRefIpAddr>(QHostAddress(QStringLiteral("127.0.52.1")), 1200);
    auto name = std::make_unique<ZvDeviceRefNetSvc>(QStringLiteral("Fan 7"), 800);
    // The context gets raw pointers, and both originals are destroyed two lines later, so refs()
    // can only pass if the context stored its own copies.
    HLDevicesOpenContext context({ip.get(), name.get()});
    // The copy outlives the original, so the first stored reference still has something live to be
    // compared against.
    const ZvDeviceRefIpAddr ipCopy = *ip;
    ip.reset();
    name.reset();
    const QList<const DeviceRef *> refs = context.refs();
    QCOMPARE(refs.size(), 2);
    QVERIFY(refs[0]->sameRef(ipCopy));
    QCOMPARE(refs[1]->refType(), QStringLiteral("zv_netsvc"));
    // Holding references does not finish the context; only an answer or the deadline does.
    QVERIFY(!context.isDone());
}

void TestHLDevicesOpenContext::answerWakesWaitingWorker()
{
    const ZvDeviceRefIpAddr ref(QHostAddress(QStringLiteral("127.0.52.1")));
    auto context = QSharedPointer<HLDevicesOpenContext>::create(QList<const DeviceRef *>{&ref});
    int finished = 0;
    // A direct connection runs the counter synchronously in the emitting thread, so finished is
    // already updated by the time setStates returns.
    connect(context.data(), &HLDevicesOpenContext::finished, this, [&] { ++finished; }, Qt::DirectConnection);

    QList<QSharedPointer<HLDeviceState>> seen;
    // The worker raises this flag just before entering waitStates, and the test thread polls it.
    std::atomic<bool> waiting{false};
    std::unique_ptr<QThread> worker(QThread::create([&] {
        waiting = true;
        // The 20 s deadline is far beyond the test's run time, so the worker can only return here
        // because setStates wakes it.
        seen = context->waitStates(QDeadlineTimer(20000));
    }));
    worker->start();
    QTRY_VERIFY(waiting.load());
    // The flag goes up before the wait itself begins, so this pause only makes it likely that the
    // answer arrives mid-wait; an earlier answer still passes, because waitStates then returns at
    // once.
    QTest::qWait(50); // most likely inside the wait by now

    const QSharedPointer<Device> device(new ZvModule(ref));
    // setStates returns true because this is the first answer.
    QVERIFY(context->setStates({HLDeviceState::fromDevice(device, XwError())}));
    // Joining the worker first is what makes reading seen, which the worker wrote, valid here.
    QVERIFY(worker->wait(20000));
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0]->device(), device);
    QVERIFY(seen[0]->error().isSuccess());
    QVERIFY(seen[0]->ref()->sameRef(ref));
    QCOMPARE(finished, 1);
    // Only the first answer counts.
    QVERIFY(!context->setStates({}));
    QCOMPARE(context->states().size(), 1);
    QCOMPARE(finished, 1);
    // Once done, a wait returns at once, whatever its deadline.
    QCOMPARE(context->waitStates(QDeadlineTimer(0)).size(), 1);
}

void TestHLDevicesOpenContext::deadline_data()
{
    QTest::addColumn<int>("refCount");
    QTest::newRow("no reference") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("three") << 3;
}

void TestHLDevicesOpenContext::deadline()
{
    QFETCH(int, refCount);
    QList<std::shared_ptr<ZvDeviceRefIpAddr>> owned;
    QList<const DeviceRef *> refs;
    for (int i = 0; i < refCount; ++i) {
        owned.append(std::make_shared<ZvDeviceRefIpAddr>(QHostAddress(QStringLiteral("127.0.52.%1").arg(i + 1))));
        refs.append(owned.last().get());
    }
    // With zero references the context still reaches done, and it yields an empty list.
    HLDevicesOpenContext context(refs);
    // Nothing answers within 50 ms, so the deadline fills in one not-found state per reference, in
    // the same order as refs.
    const QList<QSharedPointer<HLDeviceState>> states = context.waitStates(QDeadlineTimer(50));
    QVERIFY(context.isDone());
    QCOMPARE(states.size(), refCount);
    for (int i = 0; i < refCount; ++i) {
        QVERIFY(!states[i]->device());
        QCOMPARE(states[i]->error(), HLErrors::error(HLErrors::DeviceNotFoundAny));
        QCOMPARE(states[i]->error().text(), QStringLiteral("Specified device is not found"));
        QVERIFY(states[i]->ref()->sameRef(*refs[i]));
        // An unanswered reference gets connection state 0 and no device.
        QCOMPARE(states[i]->conState(), 0);
    }
    // The monitor's late answer is refused, so that it takes back its opens.
    const QSharedPointer<Device> device(new ZvModule(ZvDeviceRefIpAddr(QHostAddress(QStringLiteral("127.0.52.1")))));
    QVERIFY(!context.setStates({HLDeviceState::fromDevice(device, XwError())}));
    // The list of shared pointers compares equal element by element, so the refused answer
    // replaced nothing.
    QCOMPARE(context.states(), states);
}

QTEST_GUILESS_MAIN(TestHLDevicesOpenContext)
#include "tst_hldevicesopencontext.moc"
