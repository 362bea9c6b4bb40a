/*
 * Gives a unit its translated texts from the Units context and converts values through each unit's
 * multiplier.
 */
#include "xwmeas/unit.h"

namespace XwMeas {

Unit::Unit(const Texts &texts, double multiplier, const Unit *baseUnit)
    : m_texts(texts), m_multiplier(multiplier), m_baseUnit(baseUnit)
{
}

QString Unit::symbol() const
{
    // A unit without a symbol skips the lookup. An empty comment is passed as null so it adds no
    // disambiguation.
    if (!*m_texts.symbol.source)
        return QString();
    return QCoreApplication::translate("Units", m_texts.symbol.source,
                                       *m_texts.symbol.comment ? m_texts.symbol.comment : nullptr);
}

QString Unit::name() const
{
    return QCoreApplication::translate("Units", m_texts.name);
}

QString Unit::namePlural() const
{
    return QCoreApplication::translate("Units", m_texts.namePlural);
}

double Unit::convert(double value, const Unit *from, const Unit *to)
{
    // Both multipliers are relative to the base unit, so 5 mm in µm is 5 * 0.001 / 0.000001 =
    // 5000. offset is not applied.
    return value * from->multiplier() / to->multiplier();
}

} // namespace XwMeas
