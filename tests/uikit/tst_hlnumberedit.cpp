/*
 * Tests HLNumberEdit, the number edit used in place of spin boxes. Each test builds a fresh edit,
 * sets decimals and range, and drives it with setText, setValue or simulated keys. It then checks
 * the text, validity, value, style sheet or tooltip. The default locale is reset to C before each
 * test and at the end, because some validity rows switch it to ru_RU before the edit is built.
 */
#include <QSignalSpy>
#include <QTest>

#include "uikit/hlnumberedit.h"

// The number edit that stands in for spin boxes: what it accepts, that it
// keeps every typed character, and its keyboard steps.
class TestHLNumberEdit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void validity_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("value");

        // Range 0 … 99999 for whole numbers, -10 … 10 with decimals.
        QTest::newRow("whole in range") << "C" << 0 << "99999" << true << 99999.0;
        // value() reports the parsed number even when the text breaks the range or decimal rules.
        // Text that does not parse as a plain number, such as empty, 1,000 or 1e3, gives 0.
        QTest::newRow("whole one digit too many") << "C" << 0 << "100000" << false << 100000.0;
        QTest::newRow("whole below") << "C" << 0 << "-1" << false << -1.0;
        QTest::newRow("whole with a point") << "C" << 0 << "5." << false << 5.0;
        QTest::newRow("whole with decimals") << "C" << 0 << "5.5" << false << 5.5;
        // Surrounding blanks are accepted, and text() still returns them unchanged.
        QTest::newRow("surrounding blanks") << "C" << 0 << " 42 " << true << 42.0;
        QTest::newRow("empty") << "C" << 0 << "" << false << 0.0;
        QTest::newRow("group separator") << "C" << 0 << "1,000" << false << 0.0;
        QTest::newRow("exponent") << "C" << 0 << "1e3" << false << 0.0;
        // The maximum itself is allowed; 10.001 is one unit of the third decimal over it.
        QTest::newRow("real at the maximum") << "C" << 3 << "10.000" << true << 10.0;
        QTest::newRow("real just above") << "C" << 3 << "10.001" << false << 10.001;
        QTest::newRow("real negative") << "C" << 3 << "-9.5" << true << -9.5;
        QTest::newRow("real too many decimals") << "C" << 3 << "1.2345" << false << 1.2345;
        QTest::newRow("real leading point") << "C" << 3 << ".5" << true << 0.5;
        // Under ru_RU, both the locale's comma and a point are read as the decimal separator.
        QTest::newRow("russian comma") << "ru_RU" << 3 << "2,5" << true << 2.5;
        QTest::newRow("russian point too") << "ru_RU" << 3 << "2.5" << true << 2.5;
    }

    void validity()
    {
        QFETCH(QString, locale);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(double, value);
        QLocale::setDefault(QLocale(locale));
        HLNumberEdit edit;
        edit.setDecimals(decimals);
        edit.setRange(decimals == 0 ? 0.0 : -10.0, decimals == 0 ? 99999.0 : 10.0);
        edit.setText(text);
        // setText keeps exactly what was given, valid or not.
        QCOMPARE(edit.text(), text);
        QCOMPARE(edit.isValid(), valid);
        QCOMPARE(edit.hasAcceptableInput(), valid);
        QCOMPARE(edit.value(), value);
        QCOMPARE(edit.styleSheet(), valid ? QStringLiteral("QLineEdit { color: darkGreen }")
                                          : QStringLiteral("QLineEdit { color: darkRed }"));
    }

    // Every key stays: the sixth digit of a five-digit maximum is kept and
    // announced as invalid, not dropped.
    void typedDigitsAreKept()
    {
        HLNumberEdit edit;
        edit.setDecimals(0);
        edit.setRange(0, 99999);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        // The spy starts before the first key, while the empty text is already invalid.
        QSignalSpy validity(&edit, &HLValidityIndicationLineEdit::validStateChanged);
        QTest::keyClicks(&edit, QStringLiteral("100000"));
        QCOMPARE(edit.text(), QStringLiteral("100000"));
        QVERIFY(!edit.isValid());
        // The tooltip and the accessible description carry the same range text.
        QCOMPARE(edit.toolTip(), QStringLiteral("Allowed: 0 … 99999"));
        QCOMPARE(edit.accessibleDescription(), QStringLiteral("Allowed: 0 … 99999"));
        // Empty (invalid) at first, valid from "1" to "10000", invalid again.
        QCOMPARE(validity.count(), 2);
        QCOMPARE(validity.at(1).at(0).toBool(), false);
    }

    void steps_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");

        QTest::newRow("up by the step") << "7" << 0 << 5.0 << int(Qt::Key_Up) << "12";
        QTest::newRow("down by the step") << "7" << 0 << 5.0 << int(Qt::Key_Down) << "2";
        // Page Up moves ten single steps: 7 + 10 × 5 = 57.
        QTest::newRow("page up by ten steps") << "7" << 0 << 5.0 << int(Qt::Key_PageUp) << "57";
        // 98 + 5 would be 103, so the result is clamped to the maximum 100. Likewise, Page Down
        // from 3 would give 3 − 50 and is clamped to 0.
        QTest::newRow("stops at the maximum") << "98" << 0 << 5.0 << int(Qt::Key_Up) << "100";
        QTest::newRow("stops at the minimum") << "3" << 0 << 5.0 << int(Qt::Key_PageDown) << "0";
        // The step starts from the shown rounding 0.875, not the stored 0.874841, so Up gives
        // 0.876.
        QTest::newRow("from the shown rounding") << "0.874841" << 3 << 0.001 << int(Qt::Key_Up) << "0.876";
        // Text that is not a number is left as it is by the step keys.
        QTest::newRow("no number no step") << "abc" << 0 << 5.0 << int(Qt::Key_Up) << "abc";
    }

    void steps()
    {
        QFETCH(QString, text);
        QFETCH(int, decimals);
        QFETCH(double, step);
        QFETCH(int, key);
        QFETCH(QString, after);
        HLNumberEdit edit;
        edit.setDecimals(decimals);
        edit.setRange(0, 100);
        edit.setSingleStep(step);
        edit.setText(text);
        QTest::keyClick(&edit, Qt::Key(key));
        QCOMPARE(edit.text(), after);
    }

    void specialValueTextStandsForTheMinimum()
    {
        HLNumberEdit edit;
        edit.setDecimals(0);
        edit.setRange(0, 100);
        edit.setSpecialValueText(QStringLiteral("Off"));
        // At the minimum, the special text replaces the number yet counts as valid with value 0.
        // One Up press then gives 1.
        edit.setValue(0);
        QCOMPARE(edit.text(), QStringLiteral("Off"));
        QVERIFY(edit.isValid());
        QCOMPARE(edit.value(), 0.0);
        QTest::keyClick(&edit, Qt::Key_Up);
        QCOMPARE(edit.text(), QStringLiteral("1"));
    }

    // A narrower range makes shown text invalid at once, and says so.
    void rangeChangeRechecks()
    {
        HLNumberEdit edit;
        edit.setDecimals(0);
        edit.setRange(0, 100);
        edit.setText(QStringLiteral("80"));
        QVERIFY(edit.isValid());
        QSignalSpy validity(&edit, &HLValidityIndicationLineEdit::validStateChanged);
        edit.setMaximum(50);
        QVERIFY(!edit.isValid());
        QCOMPARE(validity.count(), 1);
        QCOMPARE(edit.toolTip(), QStringLiteral("Allowed: 0 … 50"));
        // The shown text is not clamped to the new maximum.
        QCOMPARE(edit.text(), QStringLiteral("80"));
    }
};

QTEST_MAIN(TestHLNumberEdit)
#include "tst_hlnumberedit.moc"
