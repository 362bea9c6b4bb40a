/*
 * Defines the two normal coil states as lazily built singletons that are never freed, so each
 * value keeps one address. list puts normally de-energized first, and byId searches it, returning
 * null for an unknown id. ZvDoutChannelConfig uses normDeEnergized both as its default and as its
 * load fallback.
 */
#include "xwmeas/zvdoutnormalopstate.h"

namespace XwMeas {

ZvDoutNormalOpState::ZvDoutNormalOpState(const char *id, const char *text)
    : EnumNamedValueText("ZvDoutNormalOpState", id, text)
{
}

const ZvDoutNormalOpState *ZvDoutNormalOpStates::normDeEnergized()
{
    static const auto *value = new ZvDoutNormalOpState("zv_dout_notmstate_den", QT_TRANSLATE_NOOP("ZvDoutNormalOpState", "Normally De-Energized"));
    return value;
}

const ZvDoutNormalOpState *ZvDoutNormalOpStates::normEnergized()
{
    static const auto *value = new ZvDoutNormalOpState("zv_dout_notmstate_en", QT_TRANSLATE_NOOP("ZvDoutNormalOpState", "Normally Energized"));
    return value;
}

const QList<const ZvDoutNormalOpState *> &ZvDoutNormalOpStates::list()
{
    static const QList<const ZvDoutNormalOpState *> values{normDeEnergized(), normEnergized()};
    return values;
}

const ZvDoutNormalOpState *ZvDoutNormalOpStates::byId(const QString &id)
{
    return enumById(list(), id);
}

} // namespace XwMeas
