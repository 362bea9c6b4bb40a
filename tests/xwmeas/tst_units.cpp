/*
 * Checks the unit catalogue and unit conversion. table_data lists each unit with its expected id,
 * symbol, ASCII symbol, names, multiplier and base unit; table compares every accessor and that
 * Units::byId maps the id back to the same unit pointer. conversion checks Unit::convert on three
 * worked values across prefixes and unit kinds.
 */
#include <QtTest>

#include "xwmeas/units.h"

using namespace XwMeas;
// Lets unit pointers be QTest data columns.
Q_DECLARE_METATYPE(const XwMeas::Unit *)

class TestUnits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void table_data();
    void table();
    void conversion();
};

void TestUnits::table_data()
{
    QTest::addColumn<const Unit *>("unit");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("ascii");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("plural");
    QTest::addColumn<double>("multiplier");
    QTest::addColumn<const Unit *>("base");

    using namespace Units;
    // The id doubles as the row name, so a failing row reports the unit's id.
    auto row = [](const Unit *u, const char *id, const QString &sym, const char *ascii, const char *name,
                  const char *plural, double mult, const Unit *base) {
        QTest::newRow(id) << u << QString(id) << sym << QString(ascii) << QString(name) << QString(plural) << mult
                          << base;
    };
    row(Voltage::V(), "voltage_V", "V", "V", "volt", "volts", 1, Voltage::V());
    row(Voltage::mV(), "voltage_mV", "mV", "mV", "millivolt", "millivolts", 0.001, Voltage::V());
    row(Time::s(), "time_sec", "s", "s", "second", "seconds", 1, Time::s());
    row(Time::ms(), "time_ms", "ms", "ms", "millisecond", "milliseconds", 0.001, Time::s());
    row(Frequency::Hz(), "freq_hz", "Hz", "Hz", "hertz", "hertz", 1, Frequency::Hz());
    // A multiplier of 1/60 to hertz: 3000 rpm × 1/60 = 50 Hz, as conversion checks.
    row(RotationalSpeed::rpm(), "freq_rpm", "rpm", "rpm", "revolutions per minute", "revolutions per minute",
        1.0 / 60.0, Frequency::Hz());
    row(Displacement::m(), "disp_m", "m", "m", "metre", "metres", 1, Displacement::m());
    row(Displacement::mm(), "disp_mm", "mm", "mm", "millimetre", "millimetres", 0.001, Displacement::m());
    // The display symbol is non-ASCII; the ASCII form spells it with a plain u.
    row(Displacement::um(), "disp_um", QString::fromUtf8("µm"), "um", "micrometre", "micrometres", 0.000001,
        Displacement::m());
    row(Velocity::m_s(), "velocity_m_s", "m/s", "m/s", "metre per second", "metres per second", 1, Velocity::m_s());
    row(Velocity::mm_s(), "velocity_mm_s", "mm/s", "mm/s", "millimetre per second", "millimetres per second", 0.001,
        Velocity::m_s());
    row(Acceleration::m_s2(), "accel_m_s2", QString::fromUtf8("m/s²"), "m/s^2", "metre per second squared",
        "metres per second squared", 1, Acceleration::m_s2());
    row(Acceleration::g(), "accel_g", "g", "g", "gravity", "gravity", 9.80665, Acceleration::m_s2());
    // Dimensionless units have empty symbols in both forms.
    row(Relative::ratio(), "rel_ratio", "", "", "ratio", "ratio", 1, Relative::ratio());
    row(Relative::percentage(), "rel_percentage", "%", "%", "percent", "percents", 0.01, Relative::ratio());
    row(Discrete::logicalLevel(), "discrete_log_lvl", "", "", "logical level", "logical level", 1,
        Discrete::logicalLevel());
    row(Special::unitless(), "unitless", "", "", "Unitless", "Unitless", 1, Special::unitless());
    row(Special::unknown(), "unknown", "", "", "Unknown", "Unknown", 1, Special::unknown());
}

void TestUnits::table()
{
    QFETCH(const Unit *, unit);
    QFETCH(QString, id);
    QFETCH(QString, symbol);
    QFETCH(QString, ascii);
    QFETCH(QString, name);
    QFETCH(QString, plural);
    QFETCH(double, multiplier);
    QFETCH(const Unit *, base);

    QCOMPARE(unit->id(), id);
    QCOMPARE(unit->symbol(), symbol);
    QCOMPARE(unit->asciiSymbol(), ascii);
    QCOMPARE(unit->name(), name);
    // Every listed unit's display name equals its plain name.
    QCOMPARE(unit->displayName(), name);
    QCOMPARE(unit->namePlural(), plural);
    // QCOMPARE on doubles uses a fuzzy compare, so 1.0/60.0 and 0.000001 need not match bit for
    // bit.
    QCOMPARE(unit->multiplier(), multiplier);
    // With a zero offset for every unit, converting is a multiplication only.
    QCOMPARE(unit->offset(), 0.0);
    // Pointer comparison: each unit names the single base-unit object of its kind, including
    // itself for base units.
    QCOMPARE(unit->baseUnit(), base);
    QCOMPARE(Units::byId(id), unit);
}

void TestUnits::conversion()
{
    using namespace Units;
    QCOMPARE(Unit::convert(1.0, Acceleration::g(), Acceleration::m_s2()), 9.80665);
    QCOMPARE(Unit::convert(3000.0, RotationalSpeed::rpm(), Frequency::Hz()), 50.0);
    // Matches value × source multiplier ÷ target multiplier: 0.125 × 0.001 ÷ 0.000001 = 125.
    QCOMPARE(Unit::convert(0.125, Displacement::mm(), Displacement::um()), 125.0);
}

QTEST_GUILESS_MAIN(TestUnits)
#include "tst_units.moc"
