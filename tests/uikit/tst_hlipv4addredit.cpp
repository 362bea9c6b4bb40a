#include <QHostAddress>
#include <QSignalSpy>
#include <QTest>

#include "uikit/hlhostaddresschecker.h"
#include "uikit/hlipv4addredit.h"

namespace {

class NoBroadcast : public HLHostAddressChecker
{
public:
    bool isAddressValid(const QHostAddress &address) const override
    {
        return address != QHostAddress::Broadcast;
    }
    QString rule() const override { return QStringLiteral("not the broadcast address"); }
};

} // namespace

class TestHLIPv4AddrEdit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("address");

        QTest::newRow("plain") << "192.168.0.1" << true << "192.168.0.1";
        // Leading zeros do not switch to octal: 010 reads as ten and 007 as seven.
        QTest::newRow("leading zeros are decimal") << "192.168.000.010" << true << "192.168.0.10";
        QTest::newRow("007 and 199") << "007.199.1.2" << true << "7.199.1.2";
        QTest::newRow("255") << "255.255.255.255" << true << "255.255.255.255";
        // Invalid rows expect an empty address string, which the test turns into a null
        // QHostAddress.
        QTest::newRow("256") << "192.168.0.256" << false << "";
        QTest::newRow("1000") << "1000.1.1.1" << false << "";
        QTest::newRow("three octets") << "192.168.0" << false << "";
        QTest::newRow("trailing dot") << "192.168.0.1." << false << "";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("letters") << "a.b.c.d" << false << "";
    }

    void text()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, address);

        HLIPv4AddrEdit edit;
        edit.setText(text);
        QCOMPARE(edit.isTextValid(text), valid);
        QCOMPARE(edit.isValid(), valid);
        // An empty expected string maps to a default-constructed, null QHostAddress.
        QCOMPARE(edit.address(), address.isEmpty() ? QHostAddress() : QHostAddress(address));
        // Validity is shown only through the text colour set in the style sheet.
        QCOMPARE(edit.styleSheet(), valid ? QStringLiteral("QLineEdit { color: darkGreen }")
                                          : QStringLiteral("QLineEdit { color: darkRed }"));
    }

    // Typed text stays exactly as typed: an address that is none is red,
    // says what is allowed, and has no address; never a shortened one.
    void typingKeepsWhatIsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("octet 256") << "127.0.0.256";
        QTest::newRow("octet 1000") << "10.0.0.1000";
        QTest::newRow("five octets") << "10.0.0.1.5";
        QTest::newRow("letter") << "10.0.0.1a";
    }

    void typingKeepsWhatIsTyped()
    {
        QFETCH(QString, typed);
        HLIPv4AddrEdit edit;
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        // keyClicks types one character at a time, so a validator that refused the last key would
        // leave shorter text and fail the next comparison.
        QTest::keyClicks(&edit, typed);
        QCOMPARE(edit.text(), typed);
        QVERIFY(!edit.isValid());
        QVERIFY(!edit.hasAcceptableInput());
        QCOMPARE(edit.address(), QHostAddress());
        QCOMPARE(edit.styleSheet(), QStringLiteral("QLineEdit { color: darkRed }"));
        // The tooltip must name the octet range using the ellipsis character.
        QVERIFY2(edit.toolTip().contains(QStringLiteral("0 … 255")), qPrintable(edit.toolTip()));
        // Backspace back to a good address turns it valid again.
        while (!edit.isValid() && !edit.text().isEmpty())
            QTest::keyClick(&edit, Qt::Key_Backspace);
        // The backspace loop also stops at empty text, so a text that never turns valid ends the
        // loop and fails here instead of spinning.
        QVERIFY(edit.isValid());
        QVERIFY(typed.startsWith(edit.text()));
    }

    void checkerRuleInTheTooltip()
    {
        HLIPv4AddrEdit edit;
        edit.setAddressChecker(new NoBroadcast);
        QVERIFY(edit.toolTip().contains(QStringLiteral("not the broadcast address")));
    }

    void validitySignalsOnlyOnChange()
    {
        HLIPv4AddrEdit edit;
        edit.setText(QStringLiteral("192.168.0.1"));
        QSignalSpy spy(&edit, &HLValidityIndicationLineEdit::validStateChanged);
        edit.clear();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), false);
        QCOMPARE(edit.styleSheet(), QStringLiteral("QLineEdit { color: darkRed }"));
        edit.setText(QStringLiteral("1"));
        edit.setText(QStringLiteral("1.2"));
        QCOMPARE(spy.count(), 1);
        edit.setText(QStringLiteral("1.2.3.4"));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toBool(), true);
    }

    void firstEvaluationDoesNotSignal()
    {
        // The base edit with no validator treats any text as valid.
        HLValidityIndicationLineEdit edit;
        QSignalSpy spy(&edit, &HLValidityIndicationLineEdit::validStateChanged);
        edit.setText(QStringLiteral("anything")); // no validator: valid
        // The first evaluation sets the green state but emits nothing.
        QCOMPARE(spy.count(), 0);
        QVERIFY(edit.isValid());
        QCOMPARE(edit.styleSheet(), QStringLiteral("QLineEdit { color: darkGreen }"));
    }

    void extraChecker()
    {
        HLIPv4AddrEdit edit;
        edit.setAddressChecker(new NoBroadcast);
        // A well-formed address that the checker rejects is invalid and yields the null address.
        edit.setText(QStringLiteral("255.255.255.255"));
        QVERIFY(!edit.isValid());
        QCOMPARE(edit.address(), QHostAddress());
        edit.setText(QStringLiteral("10.1.2.3"));
        QVERIFY(edit.isValid());
    }
};

QTEST_MAIN(TestHLIPv4AddrEdit)
#include "tst_hlipv4addredit.moc"
