/*
 * Checks that HLErrorStdTracker keeps only the first error until it is cleared, and that it emits
 * errorOccured for each non-null description it receives. Errors added in a worker thread reach
 * HLErrorIndication's error signal in the main thread, with the tracker still recording the first
 * one. A data-driven case fixes how HLErrorDescription::displayText joins the operation text and
 * the error message.
 */
#include <QtTest>

#include "devops/hlerrorindication.h"
#include "devops/hlerrorstdtracker.h"

using ErrorDescr = QSharedPointer<const HLErrorDescription>;

class TestHLErrorStdTracker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsTheFirstError();
    void workerErrorsReachTheIndication();
    void displayText_data();
    void displayText();
};

// Builds an error with the given code, a fixed second field, and a default message.
static XwError error(int code, const QString &message = QStringLiteral("Failed"))
{
    return XwError(code, QStringLiteral("HL"), message);
}

void TestHLErrorStdTracker::keepsTheFirstError()
{
    HLErrorStdTracker tracker(nullptr);
    QSignalSpy occured(&tracker, &HLErrorStdTracker::errorOccured);
    QVERIFY(tracker.firstError().isSuccess());
    tracker.addError("Read module interface settings", error(-1));
    tracker.addError(ErrorDescr::create(error(-2), "Write"));
    // A null description is ignored: three adds produce only two signals.
    tracker.addError(ErrorDescr());
    QCOMPARE(occured.count(), 2);
    QCOMPARE(occured.at(0).at(0).value<ErrorDescr>()->text, QString("Read module interface settings"));
    // The later -2 does not replace the first error.
    QCOMPARE(tracker.firstError().code(), -1);
    // After clearing, the next error added becomes the first again, as the -3 shows.
    tracker.clearErrors();
    QVERIFY(tracker.firstError().isSuccess());
    tracker.addError("Again", error(-3));
    QCOMPARE(tracker.firstError().code(), -3);
}

// A task in a worker reports; the indication hears it in the main thread.
void TestHLErrorStdTracker::workerErrorsReachTheIndication()
{
    HLErrorIndication *indication = HLErrorIndication::instance();
    // The second argument connects this tracker to the shared indication.
    HLErrorStdTracker tracker(nullptr, indication);
    QThread *heardIn = nullptr;
    QString heard;
    // The receiver goes with this function: the lambda writes its locals.
    QObject receiver;
    connect(indication, &HLErrorIndication::error, &receiver, [&](ErrorDescr d) {
        heardIn = QThread::currentThread();
        heard = d->displayText();
    });
    QThread *worker = QThread::create([&] { tracker.addError("Reset modules", error(-5, "No answer")); });
    worker->start();
    QVERIFY(worker->wait(10000));
    delete worker;
    // QTRY spins the event loop, which delivers the signal the worker posted toward the main
    // thread.
    QTRY_COMPARE(heard, QString("Reset modules. No answer!"));
    QCOMPARE(heardIn, QThread::currentThread());
    QCOMPARE(tracker.firstError().code(), -5);
}

void TestHLErrorStdTracker::displayText_data()
{
    QTest::addColumn<XwError>("err");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("success: the text alone") << XwError() << "Connect" << "Connect";
    QTest::newRow("error without message") << error(-1, "") << "Connect" << "Connect";
    QTest::newRow("no text: the message alone") << error(-1, "Time out") << "" << "Time out";
    // With both parts present the text comes first, then ". ", then the message and a closing "!".
    QTest::newRow("both") << error(-1, "Time out") << "Connect" << "Connect. Time out!";
}

void TestHLErrorStdTracker::displayText()
{
    QFETCH(XwError, err);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(HLErrorDescription(err, text).displayText(), shown);
}

QTEST_GUILESS_MAIN(TestHLErrorStdTracker)
#include "tst_hlerrorstdtracker.moc"
