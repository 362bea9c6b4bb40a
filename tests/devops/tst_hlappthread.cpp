#include <QtTest>

#include "devops/hlappthread.h"
#include "devops/hlbgtasklauncher.h"
#include "devops/hlerrorindication.h"
#include "devops/hlopprogressindication.h"

// The process-wide instances belong to the main thread, whichever thread
// happens to touch them first.
class TestHLAppThread : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void instancesLiveInTheMainThread();
};

static QList<QObject *> instances()
{
    return {HLBgTaskLauncher::instance(), HLOpProgressIndication::instance(), HLErrorIndication::instance()};
}

void TestHLAppThread::initTestCase()
{
    QVERIFY(HLAppThread::isCurrent());
#ifdef QT_NO_DEBUG
    // Created from a worker first: without assertions they are moved over.
    // (With assertions, creating them there stops the program by design.)
    bool isCurrentThere = true;
    QThread *worker = QThread::create([&] {
        isCurrentThere = HLAppThread::isCurrent();
        instances();
    });
    worker->start();
    QVERIFY(worker->wait(10000));
    delete worker;
    QVERIFY(!isCurrentThere);
#endif
}

void TestHLAppThread::instancesLiveInTheMainThread()
{
    for (QObject *instance : instances())
        QCOMPARE(instance->thread(), qApp->thread());
    // And their queued slots run there.
    bool ran = false;
    QMetaObject::invokeMethod(HLBgTaskLauncher::instance(), [&] { ran = QThread::currentThread() == qApp->thread(); },
                              Qt::QueuedConnection);
    QTRY_VERIFY(ran);
}

QTEST_GUILESS_MAIN(TestHLAppThread)
#include "tst_hlappthread.moc"
