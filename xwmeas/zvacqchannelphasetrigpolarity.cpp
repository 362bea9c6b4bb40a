/*
 * Defines the two phase-trigger polarity values. Each is created once, on its first call, as a
 * function-local static and is never freed, so callers can compare polarities by pointer; list()
 * returns them in the order projection, notch.
 */
#include "xwmeas/zvacqchannelphasetrigpolarity.h"

namespace XwMeas {

ZvAcqChannelPhaseTrigPolarity::ZvAcqChannelPhaseTrigPolarity(const char *id, const char *text)
    : EnumNamedValueText("ZvAcqChannelPhaseTrigPolarity", id, text)
{
}

const ZvAcqChannelPhaseTrigPolarity *ZvAcqChannelPhaseTrigPolarities::projection()
{
    static const auto *value = new ZvAcqChannelPhaseTrigPolarity(
        "zv_phasetrig_pol_proj", QT_TRANSLATE_NOOP("ZvAcqChannelPhaseTrigPolarity", "Projection"));
    return value;
}

const ZvAcqChannelPhaseTrigPolarity *ZvAcqChannelPhaseTrigPolarities::notch()
{
    static const auto *value = new ZvAcqChannelPhaseTrigPolarity(
        "zv_phasetrig_pol_notch", QT_TRANSLATE_NOOP("ZvAcqChannelPhaseTrigPolarity", "Notch"));
    return value;
}

const QList<const ZvAcqChannelPhaseTrigPolarity *> &ZvAcqChannelPhaseTrigPolarities::list()
{
    static const QList<const ZvAcqChannelPhaseTrigPolarity *> values{projection(), notch()};
    return values;
}

const ZvAcqChannelPhaseTrigPolarity *ZvAcqChannelPhaseTrigPolarities::byId(const QString &id)
{
    // Searches only the values in list(), projection first and then notch.
    return enumById(list(), id);
}

} // namespace XwMeas
