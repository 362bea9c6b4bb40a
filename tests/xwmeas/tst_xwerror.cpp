#include <QtTest>

#include "xwmeas/xwerror.h"

class TestXwError : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void text_data();
    void text();
    void firstFailureWins();
};

void TestXwError::text_data()
{
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("expected");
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

    err.add(XwError());
    QVERIFY(err.isSuccess());

    const XwError first(-5, "zv_proto", "first");
    err += first;
    err += XwError(-7, "zv_dev", "second");
    QCOMPARE(err, first);

    XwError cleared = err;
    cleared.clear();
    QCOMPARE(cleared, XwError());
}

QTEST_GUILESS_MAIN(TestXwError)
#include "tst_xwerror.moc"
