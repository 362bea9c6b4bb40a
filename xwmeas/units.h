#pragma once

#include <QObject>

#include "xwmeas/unit.h"

namespace XwMeas {

// The unit singletons, grouped by quantity.
namespace Units {

struct Voltage
{
    static const Unit *V();
    static const Unit *mV();
};

struct Time
{
    static const Unit *s();
    static const Unit *ms();
};

struct Frequency
{
    static const Unit *Hz();
};

struct RotationalSpeed
{
    static const Unit *rpm();
};

struct Displacement
{
    static const Unit *m();
    static const Unit *mm();
    static const Unit *um();
};

struct Velocity
{
    static const Unit *m_s();
    static const Unit *mm_s();
};

struct Acceleration
{
    static const Unit *m_s2();
    static const Unit *g();
};

struct Relative
{
    static const Unit *ratio();
    static const Unit *percentage();
};

struct Discrete
{
    static const Unit *logicalLevel();
};

struct Special
{
    static const Unit *unitless();
    static const Unit *unknown();
};

// Every unit, quantity by quantity.
const QList<const Unit *> &list();
const Unit *byId(const QString &id);

} // namespace Units

// Holder object of the unit registry; it carries no state.
class UnitsStorage : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
};

} // namespace XwMeas
