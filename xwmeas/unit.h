#pragma once

#include "xwmeas/enumnamedvalue.h"

namespace XwMeas {

// A physical unit: symbol and names (translatable, in the "Units" context),
// and its factor to the base unit of its quantity.
class Unit : public EnumNamedValue<QString>
{
public:
    struct Texts
    {
        const char *id;
        struct
        {
            const char *source;
            const char *comment; // translation disambiguation
        } symbol;
        const char *asciiSymbol;
        const char *name;
        const char *namePlural;
    };

    Unit(const Texts &texts, double multiplier, const Unit *baseUnit);

    QString id() const override { return QString::fromLatin1(m_texts.id); }
    QString displayName() const override { return name(); }

    virtual QString symbol() const;
    virtual QString name() const;
    virtual QString namePlural() const;
    virtual QString asciiSymbol() const { return QString::fromLatin1(m_texts.asciiSymbol); }
    virtual double multiplier() const { return m_multiplier; }
    virtual double offset() const { return 0.0; }
    // The unit of the quantity this unit is a multiple of (itself for base units).
    virtual const Unit *baseUnit() const { return m_baseUnit ? m_baseUnit : this; }

    // `value` in unit `from` expressed in unit `to` (same quantity).
    static double convert(double value, const Unit *from, const Unit *to);

private:
    Texts m_texts;
    double m_multiplier;
    const Unit *m_baseUnit;
};

} // namespace XwMeas
