#pragma once

#include "xwmeas/enumnamedvalue.h"

namespace XwMeas {

// The coil state of a relay while no alarm is present.
class ZvDoutNormalOpState : public EnumNamedValueText
{
    friend class ZvDoutNormalOpStates;
    ZvDoutNormalOpState(const char *id, const char *text);
};

class ZvDoutNormalOpStates
{
public:
    static const ZvDoutNormalOpState *normDeEnergized();
    static const ZvDoutNormalOpState *normEnergized();
    // Selectable values in editor order; also the order searched when loading.
    static const QList<const ZvDoutNormalOpState *> &list();
    // The value with exactly this id, or null.
    static const ZvDoutNormalOpState *byId(const QString &id);
};

} // namespace XwMeas
