/*
 * Validators that mark text Acceptable or Intermediate but never Invalid, so typed text stays as
 * it is while its validity is shown; the number validator reads locale-formatted decimals and
 * checks range and decimal count, the UTF-8 one counts encoded bytes.
 */
#include "uikit/hlvalidator.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

QValidator::State HLValidator::validate(QString &input, int &pos) const
{
    Q_UNUSED(pos)
    return isAcceptable(input) ? Acceptable : Intermediate;
}

void HLValidator::fixup(QString &input) const
{
    // Left empty so that nothing rewrites what was typed.
    Q_UNUSED(input)
}

QString HLValidator::allowedRange(const QString &low, const QString &high)
{
    return tr("Allowed: %1 … %2").arg(low, high);
}

HLNumberValidator::HLNumberValidator(QObject *parent)
    : HLValidator(parent)
{
}

void HLNumberValidator::setRange(double minimum, double maximum)
{
    m_minimum = minimum;
    // A maximum below the minimum is raised to it: setRange(5, 2) gives 5 … 5.
    m_maximum = qMax(minimum, maximum);
    emit changed();
}

void HLNumberValidator::setDecimals(int decimals)
{
    // Negative counts become 0.
    m_decimals = qMax(0, decimals);
    emit changed();
}

namespace {

// The text with the locale's minus sign and decimal point in C form, or an
// empty string when it is not a plain decimal number.
QString plainNumber(const QString &text)
{
    QString s = text.trimmed();
    const QLocale locale;
    const QString minus = locale.negativeSign();
    if (!minus.isEmpty() && minus != QLatin1String("-") && s.startsWith(minus))
        s = QLatin1Char('-') + s.mid(minus.size());
    else if (s.startsWith(QChar(0x2212)))
        s = QLatin1Char('-') + s.mid(1);
    const QString point = locale.decimalPoint();
    if (!point.isEmpty() && point != QLatin1String("."))
        s.replace(point, QLatin1String("."));
    // Accepts "12", "12.", ".5" and "+3"; exponents, group separators and a lone "." are rejected.
    static const QRegularExpression form(QStringLiteral("^[+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)$"));
    return form.match(s).hasMatch() ? s : QString();
}

} // namespace

std::optional<double> HLNumberValidator::parse(const QString &text) const
{
    if (!m_specialText.isEmpty() && text.trimmed().compare(m_specialText.trimmed(), Qt::CaseInsensitive) == 0)
        return m_minimum;
    const QString s = plainNumber(text);
    if (s.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = s.toDouble(&ok);
    // A very long digit string can overflow to infinity, which counts as no number.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString HLNumberValidator::textFromValue(double value) const
{
    // An exact comparison: only the minimum itself is shown as the special text.
    if (!m_specialText.isEmpty() && value == m_minimum)
        return m_specialText;
    QLocale locale;
    // Group separators are left out because plainNumber refuses them when the text is read back.
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    QString text = locale.toString(value, 'f', m_decimals);
    // Rounding may leave "-0" or "-0.00", which reads as a different value.
    if (locale.toDouble(text) == 0.0)
        text = locale.toString(0.0, 'f', m_decimals);
    return text;
}

bool HLNumberValidator::isAcceptable(const QString &text) const
{
    const std::optional<double> value = parse(text);
    if (!value)
        return false;
    if (m_specialText.isEmpty() || text.trimmed().compare(m_specialText.trimmed(), Qt::CaseInsensitive) != 0) {
        const QString s = plainNumber(text);
        // With 0 decimals any point fails, even "5."; with 2, "1.25" passes and "1.234" fails.
        const qsizetype point = s.indexOf(QLatin1Char('.'));
        // More digits than the setting keeps would be rounded away on storing.
        if (point >= 0 && (m_decimals == 0 || s.size() - point - 1 > m_decimals))
            return false;
    }
    // A tolerance of one billionth of the larger limit, at least 1e-9, absorbs conversion error at
    // the bounds; for 0 … 9999 it is about 0.00001.
    const double slack = 1e-9 * qMax(1.0, qMax(std::fabs(m_minimum), std::fabs(m_maximum)));
    return *value >= m_minimum - slack && *value <= m_maximum + slack;
}

QString HLNumberValidator::allowedText() const
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    // Both limits use the set decimals, e.g. "Allowed: -10.00 … 10.00".
    return allowedRange(locale.toString(m_minimum, 'f', m_decimals), locale.toString(m_maximum, 'f', m_decimals));
}

HLUtf8SizeValidator::HLUtf8SizeValidator(int maxBytes, QObject *parent)
    : HLValidator(parent)
    , m_maxBytes(maxBytes)
{
}

bool HLUtf8SizeValidator::isAcceptable(const QString &text) const
{
    // Counts encoded bytes, not characters: with 4 bytes allowed, a two-letter Cyrillic word fits
    // and a three-letter one does not.
    return text.toUtf8().size() <= m_maxBytes;
}

QString HLUtf8SizeValidator::allowedText() const
{
    return tr("Allowed: at most %1 bytes in UTF-8 (a Latin letter or digit takes 1, a Cyrillic letter 2)")
        .arg(m_maxBytes);
}
