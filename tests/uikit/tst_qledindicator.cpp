/*
 * Tests QLedIndicator's blinking, its default sizes and colours, and that lit and out states paint
 * differently. Blinks are counted through toggled signals, with each emission of true counted as
 * one lit phase.
 */
#include <QSignalSpy>
#include <QTest>

#include "uikit/qledindicator.h"

class TestQLedIndicator : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void blinks_data()
    {
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("blinks");
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("two in one blink") << 2 << 2;
        // Three back-to-back requests give two lit phases, not three.
        QTest::newRow("three in one blink") << 3 << 2;
    }

    void blinks()
    {
        QFETCH(int, requests);
        QFETCH(int, blinks);

        QLedIndicator led(24);
        // A 5 ms interval keeps the QTRY wait short.
        led.setBlinkInterval(5);
        QSignalSpy spy(&led, &QAbstractButton::toggled);
        for (int i = 0; i < requests; ++i)
            led.blink();
        QVERIFY(led.isBlinking());
        // QTRY polls until blinking ends, after which the LED must be off.
        QTRY_VERIFY(!led.isBlinking());
        QVERIFY(!led.isChecked());
        int lit = 0;
        for (const QList<QVariant> &args : spy)
            lit += args.at(0).toBool() ? 1 : 0;
        QCOMPARE(lit, blinks);
    }

    void defaults()
    {
        QLedIndicator led(24);
        QVERIFY(led.isCheckable());
        QCOMPARE(led.minimumSize(), QSize(24, 24));
        QCOMPARE(led.maximumHeight(), 24);
        QCOMPARE(led.onColor1(), QColor(0, 255, 0));
        QCOMPARE(led.offColor1(), QColor(0, 28, 0));
        QCOMPARE(led.onColor2(), QColor(0, 192, 0));
        QCOMPARE(led.offColor2(), QColor(0, 128, 0));
        QCOMPARE(led.blinkInterval(), 200);
    }

    void paintsLitAndOut()
    {
        // The centre pixel shows the light's colour: bright when lit.
        QLedIndicator led(40);
        led.resize(40, 40);
        led.setChecked(true);
        // grab renders the widget without showing it; (20, 20) is the centre of the 40 by 40
        // widget.
        const QColor on = led.grab().toImage().pixelColor(20, 20);
        led.setChecked(false);
        const QColor off = led.grab().toImage().pixelColor(20, 20);
        // The lit pixel must be greener by more than 40, and low in red and blue, so it stays
        // green rather than turning white.
        QVERIFY2(on.green() > off.green() + 40, qPrintable(QStringLiteral("on %1 off %2").arg(on.name(), off.name())));
        QVERIFY(on.red() < 60 && on.blue() < 60);
    }
};

QTEST_MAIN(TestQLedIndicator)
#include "tst_qledindicator.moc"
