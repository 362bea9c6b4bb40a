#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "uikit/hlmainwindowtracker.h"

class TestHLMainWindowTracker : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        while (HLMainWindowTracker::instance()->current())
            HLMainWindowTracker::instance()->pop();
    }

    void pushPop()
    {
        HLMainWindowTracker *t = HLMainWindowTracker::instance();
        QWidget a, b;
        QSignalSpy spy(t, &HLMainWindowTracker::windowChanged);

        t->push(&a);
        t->push(&a); // the current one again: no change, no signal
        t->push(&b);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).value<QWidget *>(), &b);
        QCOMPARE(t->current(), &b);

        t->pop(&a); // not the current window: ignored
        QCOMPARE(t->current(), &b);
        t->pop(&b);
        QCOMPARE(t->current(), &a);
        t->pop(); // none pops the top
        QCOMPARE(t->current(), nullptr);
        t->pop(); // on an empty stack: harmless
        QCOMPARE(spy.count(), 2); // popping never signals
    }

    void destroyedWindowIsNotHandedOut()
    {
        HLMainWindowTracker *t = HLMainWindowTracker::instance();
        QWidget main;
        t->push(&main);
        {
            QWidget dialog;
            t->push(&dialog);
            QCOMPARE(t->current(), &dialog);
        }
        // A dialog that died without popping must not become a dangling parent.
        QCOMPARE(t->current(), &main);
        t->pop(&main);
        QCOMPARE(t->current(), nullptr);
    }
};

QTEST_MAIN(TestHLMainWindowTracker)
#include "tst_hlmainwindowtracker.moc"
