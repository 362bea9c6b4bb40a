/*
 * Checks that ZvErrors turns numeric codes into XwError values. protocolErrors passes negative
 * protocol codes through protocolError and expects the code unchanged, type "zv_proto", a fixed
 * English text and isError() true. deviceErrors passes positive device codes through both
 * deviceCodeText and deviceError and expects type "zv_dev" with the same text after a "Device
 * error: " prefix. Each _data slot supplies rows, and QtTest runs the slot of the same stem once
 * per row.
 */
#include <QtTest>

#include "modlink/zverrors.h"

using XwMeas::ZvErrors;

class TestZvErrors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void protocolErrors_data();
    void protocolErrors();
    void deviceErrors_data();
    void deviceErrors();
};

void TestZvErrors::protocolErrors_data()
{
    // The column names must match the QFETCH names in protocolErrors, because QtTest looks the
    // values up by name and type.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("-2") << -2 << "Invalid connection parameters";
    QTest::newRow("-3") << -3 << "Cannot setup connection with device";
    QTest::newRow("-4") << -4 << "Connection with device is not opened";
    QTest::newRow("-5") << -5 << "Connection lost";
    QTest::newRow("-7") << -7 << "Invalid command response format";
    QTest::newRow("-8") << -8 << "Invalid command response status";
    QTest::newRow("-9") << -9 << "Insufficient command response data size";
    QTest::newRow("-11") << -11 << "No valid configuration was detected in module";
    QTest::newRow("-12") << -12 << "Invalid read configuration block data size";
    QTest::newRow("-14") << -14 << "Measurements types mismatch on configuration parse";
    QTest::newRow("-15") << -15 << "Written configuration check data mismatch";
    QTest::newRow("-16") << -16 << "Livebit change is not detected";
    QTest::newRow("-19") << -19 << "Configuration block read from device differs in size from the requested one";
}

void TestZvErrors::protocolErrors()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    const XwError err = ZvErrors::protocolError(code);
    QCOMPARE(err.code(), code);
    QCOMPARE(err.type(), QStringLiteral("zv_proto"));
    QCOMPARE(err.text(), text);
    // Every listed protocol code is negative, and each must count as an error, not as success.
    QVERIFY(err.isError());
}

void TestZvErrors::deviceErrors_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1 << "Invalid control sequence";
    QTest::newRow("12 (sic)") << 12 << "Invalid wavefrom type";
    QTest::newRow("13") << 13 << "Waveforms are not supported for this module type";
    QTest::newRow("20") << 20 << "Invalid command code";
    QTest::newRow("29 (sic)") << 29 << "Written flash data comparsion error";
    QTest::newRow("31") << 31 << "Unsupported network port feature";
    QTest::newRow("50") << 50 << "Operational configuration modification is not started";
    QTest::newRow("54") << 54 << "Operational configuration size is too large";
    QTest::newRow("56") << 56 << "Invalid operational configuration CRC";
    QTest::newRow("59") << 59 << "Unknown operational configuration measurement type";
    // Codes 14, 32, 55 and 60 fall between known codes, and 65535 lies past them all; each must
    // get the fallback text with its decimal value embedded.
    QTest::newRow("14 unknown") << 14 << "Unknown error code 14";
    QTest::newRow("32 unknown") << 32 << "Unknown error code 32";
    QTest::newRow("55 unknown") << 55 << "Unknown error code 55";
    QTest::newRow("60 unknown") << 60 << "Unknown error code 60";
    QTest::newRow("65535 unknown") << 65535 << "Unknown error code 65535";
}

void TestZvErrors::deviceErrors()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    // deviceCodeText is checked on its own first, so the bare text stays reusable without the
    // XwError wrapper.
    QCOMPARE(ZvErrors::deviceCodeText(code), text);
    const XwError err = ZvErrors::deviceError(code);
    QCOMPARE(err.code(), code);
    QCOMPARE(err.type(), QStringLiteral("zv_dev"));
    // deviceError wraps exactly the text deviceCodeText returns, so the two must agree; for
    // example, code 20 must give "Device error: Invalid command code".
    QCOMPARE(err.text(), QStringLiteral("Device error: %1").arg(text));
}

// The moc include is needed because the Q_OBJECT class is defined in this .cpp file rather than in
// a header.
QTEST_GUILESS_MAIN(TestZvErrors)
#include "tst_zverrors.moc"
