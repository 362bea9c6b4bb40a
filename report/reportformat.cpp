/*
 * Turns report values into text using a copy of the given locale with group separators turned off,
 * so 12345.678 prints as "12345.7" and 1234567 prints as "1.23457e+06".
 */
#include "report/reportformat.h"

#include "xwmeas/unit.h"

ReportFormat::ReportFormat(const QLocale &locale)
    : m_locale(locale)
{
    m_locale.setNumberOptions(m_locale.numberOptions() | QLocale::OmitGroupSeparator);
}

QString ReportFormat::number(double value) const
{
    return m_locale.toString(value, 'g', 6);
}

QString ReportFormat::value(double value, const XwMeas::Unit *unit) const
{
    const QString symbol = unit ? unit->symbol() : QString();
    return symbol.isEmpty() ? number(value) : number(value) + QChar::Nbsp + symbol;
}

QString ReportFormat::range(double min, double max, const XwMeas::Unit *unit) const
{
    // The unit symbol follows only the upper bound, so both ends are read in the same unit.
    return number(min) + QStringLiteral(" \u2013 ") + value(max, unit);
}

QString ReportFormat::crc32(quint32 crc)
{
    // The value is zero-padded to eight hex digits, so 0xbeef prints as "0000beef".
    return QStringLiteral("%1").arg(crc, 8, 16, QLatin1Char('0'));
}

QString ReportFormat::yesNo(bool yes)
{
    return yes ? tr("Yes") : tr("No");
}

QString ReportFormat::none()
{
    return QStringLiteral("\u2014");
}
