/*
 * Tests XwError: text joins the messages with single spaces, adding errors keeps the first
 * failure, clear resets to a default-constructed error, and StdErrors maps code -11 to its
 * standard error while -12 gives success.
 */
#include <QtTest>

#include "xwmeas/stderrors.h"
#include "xwmeas/xwerror.h"

class TestXwError : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void text_data();
    void text();
    void firstFailureWins();
    void standardErrors();
};

void TestXwError::text_data()
{
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("expected");
    // No messages give an empty text.
    QTest::newRow("none") << QStringList() << QString();
    QTest::newRow("one") << QStringList{"a"} << QString("a");
    QTest::newRow("two") << QStringList{"a", "b"} << QString("a b");
}

void TestXwError::text()
{
    QFETCH(QStringList, messages);
    QFETCH(QString, expected);
    QCOMPARE(XwError(-1, "xwmeas", messages).text(), expected);
}

void TestXwError::firstFailureWins()
{
    XwError err;
    QVERIFY(err.isSuccess());
    QVERIFY(err.type().isEmpty());

    // Adding a success to a success leaves it a success.
    err.add(XwError());
    QVERIFY(err.isSuccess());

    const XwError first(-5, "zv_proto", "first");
    err += first;
    err += XwError(-7, "zv_dev", "second");
    // The second failure does not replace the first.
    QCOMPARE(err, first);

    XwError cleared = err;
    cleared.clear();
    QCOMPARE(cleared, XwError());
}

void TestXwError::standardErrors()
{
    const XwError err = XwMeas::StdErrors::deviceDisconnected();
    QCOMPARE(err.code(), -11);
    QCOMPARE(err.type(), QString("xwmeas"));
    QCOMPARE(err.text(), QString("Specified device was diconnected"));
    QCOMPARE(XwMeas::StdErrors::error(-11), err);
    // A code with no standard error gives a success value.
    QVERIFY(XwMeas::StdErrors::error(-12).isSuccess());
}

QTEST_GUILESS_MAIN(TestXwError)
#include "tst_xwerror.moc"
