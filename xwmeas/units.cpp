/*
 * Defines each unit as a singleton built on the first call and never deleted, so its pointer stays
 * valid for the process and units compare by identity. A derived unit's getter calls its base
 * unit's getter, so the base always exists first. list gathers all eighteen units in quantity
 * order, and byId searches that list by stored id.
 */
#include "xwmeas/units.h"

namespace XwMeas::Units {

const Unit *Voltage::V()
{
    // Factor 1 and no base make the volt its own base, so baseUnit returns it.
    static const auto *unit = new Unit({"voltage_V", {QT_TRANSLATE_NOOP("Units", "V"), ""}, "V",
                                        QT_TRANSLATE_NOOP("Units", "volt"),
                                        QT_TRANSLATE_NOOP("Units", "volts")},
                                       1, nullptr);
    return unit;
}

const Unit *Voltage::mV()
{
    // The 0.001 factor ties the millivolt to the volt: 250 mV converts to 0.25 V.
    static const auto *unit = new Unit({"voltage_mV", {QT_TRANSLATE_NOOP("Units", "mV"), ""}, "mV",
                                        QT_TRANSLATE_NOOP("Units", "millivolt"),
                                        QT_TRANSLATE_NOOP("Units", "millivolts")},
                                       0.001, Voltage::V());
    return unit;
}

const Unit *Time::s()
{
    // The id, not the display text, is what configuration stores and byId matches, so it must stay
    // stable.
    static const auto *unit = new Unit({"time_sec", {QT_TRANSLATE_NOOP("Units", "s"), ""}, "s",
                                        QT_TRANSLATE_NOOP("Units", "second"),
                                        QT_TRANSLATE_NOOP("Units", "seconds")},
                                       1, nullptr);
    return unit;
}

const Unit *Time::ms()
{
    // With the 0.001 factor, 1500 ms converts to 1.5 s.
    static const auto *unit = new Unit({"time_ms", {QT_TRANSLATE_NOOP("Units", "ms"), ""}, "ms",
                                        QT_TRANSLATE_NOOP("Units", "millisecond"),
                                        QT_TRANSLATE_NOOP("Units", "milliseconds")},
                                       0.001, Time::s());
    return unit;
}

const Unit *Frequency::Hz()
{
    // The singular and plural names are the same text, so namePlural also reads hertz.
    static const auto *unit = new Unit({"freq_hz", {QT_TRANSLATE_NOOP("Units", "Hz"), ""}, "Hz",
                                        QT_TRANSLATE_NOOP("Units", "hertz"),
                                        QT_TRANSLATE_NOOP("Units", "hertz")},
                                       1, nullptr);
    return unit;
}

const Unit *RotationalSpeed::rpm()
{
    // rpm counts per minute, so its factor to hertz is 1/60: 3000 rpm converts to 50 Hz.
    static const auto *unit = new Unit({"freq_rpm", {QT_TRANSLATE_NOOP("Units", "rpm"), ""}, "rpm",
                                        QT_TRANSLATE_NOOP("Units", "revolutions per minute"),
                                        QT_TRANSLATE_NOOP("Units", "revolutions per minute")},
                                       1.0 / 60.0, Frequency::Hz());
    return unit;
}

const Unit *Displacement::m()
{
    // The symbol uses the three-argument marker, so "m" carries the disambiguation metre and
    // translators can tell it apart from other uses of the letter.
    static const auto *unit = new Unit({"disp_m", QT_TRANSLATE_NOOP3("Units", "m", "metre"), "m",
                                        QT_TRANSLATE_NOOP("Units", "metre"),
                                        QT_TRANSLATE_NOOP("Units", "metres")},
                                       1, nullptr);
    return unit;
}

const Unit *Displacement::mm()
{
    // 2.5 mm is 0.0025 m through the 0.001 factor.
    static const auto *unit = new Unit({"disp_mm", {QT_TRANSLATE_NOOP("Units", "mm"), ""}, "mm",
                                        QT_TRANSLATE_NOOP("Units", "millimetre"),
                                        QT_TRANSLATE_NOOP("Units", "millimetres")},
                                       0.001, Displacement::m());
    return unit;
}

const Unit *Displacement::um()
{
    // The displayed symbol uses the micro sign, while asciiSymbol gives um for plain-ASCII uses.
    // With 1e-6 against 0.001, 1000 µm converts to 1 mm.
    static const auto *unit = new Unit({"disp_um", {QT_TRANSLATE_NOOP("Units", "µm"), ""}, "um",
                                        QT_TRANSLATE_NOOP("Units", "micrometre"),
                                        QT_TRANSLATE_NOOP("Units", "micrometres")},
                                       0.000001, Displacement::m());
    return unit;
}

const Unit *Velocity::m_s()
{
    // The base of velocity, with factor 1 and no base.
    static const auto *unit = new Unit({"velocity_m_s", {QT_TRANSLATE_NOOP("Units", "m/s"), ""}, "m/s",
                                        QT_TRANSLATE_NOOP("Units", "metre per second"),
                                        QT_TRANSLATE_NOOP("Units", "metres per second")},
                                       1, nullptr);
    return unit;
}

const Unit *Velocity::mm_s()
{
    // 12 mm/s is 0.012 m/s.
    static const auto *unit = new Unit({"velocity_mm_s", {QT_TRANSLATE_NOOP("Units", "mm/s"), ""}, "mm/s",
                                        QT_TRANSLATE_NOOP("Units", "millimetre per second"),
                                        QT_TRANSLATE_NOOP("Units", "millimetres per second")},
                                       0.001, Velocity::m_s());
    return unit;
}

const Unit *Acceleration::m_s2()
{
    // The ASCII form spells the square as ^2.
    static const auto *unit = new Unit({"accel_m_s2", {QT_TRANSLATE_NOOP("Units", "m/s²"), ""}, "m/s^2",
                                        QT_TRANSLATE_NOOP("Units", "metre per second squared"),
                                        QT_TRANSLATE_NOOP("Units", "metres per second squared")},
                                       1, nullptr);
    return unit;
}

const Unit *Acceleration::g()
{
    // One g is standard gravity, 9.80665 m/s², so 2 g converts to 19.6133 m/s².
    static const auto *unit = new Unit({"accel_g", {QT_TRANSLATE_NOOP("Units", "g"), ""}, "g",
                                        QT_TRANSLATE_NOOP("Units", "gravity"),
                                        QT_TRANSLATE_NOOP("Units", "gravity")},
                                       9.80665, Acceleration::m_s2());
    return unit;
}

const Unit *Relative::ratio()
{
    // Both symbol texts are empty, so symbol returns an empty string and only the name can be
    // shown.
    static const auto *unit = new Unit({"rel_ratio", {"", ""}, "",
                                        QT_TRANSLATE_NOOP("Units", "ratio"),
                                        QT_TRANSLATE_NOOP("Units", "ratio")},
                                       1, nullptr);
    return unit;
}

const Unit *Relative::percentage()
{
    // The 0.01 factor to ratio turns 50 % into 0.5.
    static const auto *unit = new Unit({"rel_percentage", {QT_TRANSLATE_NOOP("Units", "%"), ""}, "%",
                                        QT_TRANSLATE_NOOP("Units", "percent"),
                                        QT_TRANSLATE_NOOP("Units", "percents")},
                                       0.01, Relative::ratio());
    return unit;
}

const Unit *Discrete::logicalLevel()
{
    // Has no symbol and is its own base, with factor 1.
    static const auto *unit = new Unit({"discrete_log_lvl", {"", ""}, "",
                                        QT_TRANSLATE_NOOP("Units", "logical level"),
                                        QT_TRANSLATE_NOOP("Units", "logical level")},
                                       1, nullptr);
    return unit;
}

const Unit *Special::unitless()
{
    // Has no symbol and is its own base; it is a separate object from unknown, so the two never
    // compare equal.
    static const auto *unit = new Unit({"unitless", {"", ""}, "",
                                        QT_TRANSLATE_NOOP("Units", "Unitless"),
                                        QT_TRANSLATE_NOOP("Units", "Unitless")},
                                       1, nullptr);
    return unit;
}

const Unit *Special::unknown()
{
    // Shares unitless's empty symbol and factor 1; only its id and names tell them apart.
    static const auto *unit = new Unit({"unknown", {"", ""}, "",
                                        QT_TRANSLATE_NOOP("Units", "Unknown"),
                                        QT_TRANSLATE_NOOP("Units", "Unknown")},
                                       1, nullptr);
    return unit;
}

const QList<const Unit *> &list()
{
    // Calling every getter here creates each unit. The list is built once and returned by
    // reference.
    static const QList<const Unit *> units{
        Voltage::V(), Voltage::mV(), Time::s(),
        Time::ms(), Frequency::Hz(), RotationalSpeed::rpm(),
        Displacement::m(), Displacement::mm(), Displacement::um(),
        Velocity::m_s(), Velocity::mm_s(), Acceleration::m_s2(),
        Acceleration::g(), Relative::ratio(), Relative::percentage(),
        Discrete::logicalLevel(), Special::unitless(), Special::unknown()
    };
    return units;
}

const Unit *byId(const QString &id)
{
    // Matches the id exactly and case-sensitively. An unknown id gives null, and the caller picks
    // its own default.
    return enumById(list(), id);
}

} // namespace XwMeas::Units
