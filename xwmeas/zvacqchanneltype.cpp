#include "xwmeas/zvacqchanneltype.h"

namespace XwMeas {

ZvAcqChannelType::ZvAcqChannelType(const char *id, const char *text, bool hasPhaseTrigger)
    : EnumNamedValueText("ZvAcqChannelType", id, text), m_hasPhaseTrigger(hasPhaseTrigger)
{
}

const ZvAcqChannelType *ZvAcqChannelTypes::vibroAccel()
{
    static const auto *value = new ZvAcqChannelType("zv_chtype_vibro_accel", QT_TRANSLATE_NOOP("ZvAcqChannelType", "Vibroacceleration"), false);
    return value;
}

const ZvAcqChannelType *ZvAcqChannelTypes::radialVibration()
{
    static const auto *value = new ZvAcqChannelType("zv_chtype_radial_vibr", QT_TRANSLATE_NOOP("ZvAcqChannelType", "Radial vibration"), false);
    return value;
}

const ZvAcqChannelType *ZvAcqChannelTypes::phaseTrigger()
{
    static const auto *value = new ZvAcqChannelType("zv_chtype_phase_trig", QT_TRANSLATE_NOOP("ZvAcqChannelType", "Phase trigger"), true);
    return value;
}

const ZvAcqChannelType *ZvAcqChannelTypes::unknown()
{
    static const auto *value = new ZvAcqChannelType("zv_chtype_unknown", QT_TRANSLATE_NOOP("ZvAcqChannelType", "Unknown"), false);
    return value;
}

const QList<const ZvAcqChannelType *> &ZvAcqChannelTypes::list()
{
    static const QList<const ZvAcqChannelType *> values{vibroAccel(), radialVibration(), phaseTrigger()};
    return values;
}

const ZvAcqChannelType *ZvAcqChannelTypes::byId(const QString &id)
{
    return enumById(list(), id);
}

} // namespace XwMeas
