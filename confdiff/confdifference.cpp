/*
 * Renders one difference as text or JSON. placeText and displayText join the path with the same
 * separator, so both show the place alike.
 */
#include "confdiff/confdifference.h"

#include <QJsonArray>

namespace {

const QString PathSeparator = QStringLiteral(" \u203a ");

} // namespace

QString ConfDifference::placeText() const
{
    return where.join(PathSeparator);
}

QString ConfDifference::valueText(const QString &value) const
{
    // An empty side stands for an absent item, so it shows as a dash and never gets the unit.
    if (value.isEmpty())
        return QStringLiteral("\u2014");
    return unit.isEmpty() ? value : value + QLatin1Char(' ') + unit;
}

QString ConfDifference::displayText() const
{
    QString text = placeText();
    if (!text.isEmpty())
        text += PathSeparator;
    // The unit once, after the pair, reads best when both sides have a value.
    const bool unitOnce = !a.isEmpty() && !b.isEmpty() && !unit.isEmpty();
    // E.g. a "7.1", b "7.5" and unit "mm/s" give "7.1 → 7.5 mm/s". With a empty they give "— → 7.5
    // mm/s".
    const QString left = unitOnce ? a : valueText(a);
    const QString right = unitOnce ? b + QLatin1Char(' ') + unit : valueText(b);
    return text + field + QStringLiteral(": ") + left + QStringLiteral(" \u2192 ") + right;
}

QJsonObject ConfDifference::toJson() const
{
    return QJsonObject{{QStringLiteral("where"), QJsonArray::fromStringList(where)},
                       {QStringLiteral("field"), field},
                       {QStringLiteral("a"), a},
                       {QStringLiteral("b"), b},
                       {QStringLiteral("unit"), unit}};
}
