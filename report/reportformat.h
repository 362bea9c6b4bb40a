#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>

namespace XwMeas {
class Unit;
}

// How the report writes values: numbers in the report's locale, physical
// values with their unit symbols, and the few words it repeats.
class ReportFormat
{
    Q_DECLARE_TR_FUNCTIONS(ZvReport)
public:
    explicit ReportFormat(const QLocale &locale = QLocale());

    const QLocale &locale() const { return m_locale; }

    // Up to six significant digits, without group separators.
    QString number(double value) const;
    // "7.5 mm/s"; the bare number for a unit without symbol.
    QString value(double value, const XwMeas::Unit *unit) const;
    // "0 – 100 m/s²".
    QString range(double min, double max, const XwMeas::Unit *unit) const;
    // The checksum as zvctl prints it: 8 lower-case hex digits.
    static QString crc32(quint32 crc);

    static QString yesNo(bool yes);
    // Stands for a value that does not apply.
    static QString none();

private:
    QLocale m_locale;
};
