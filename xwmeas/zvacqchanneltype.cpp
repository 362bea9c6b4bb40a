/*
 * Describes the acquisition channel kinds and, for each kind, the measurement groups and sensor
 * types a channel may have. Each kind is a single static instance, and the per-kind methods tell
 * the kinds apart by comparing `this` with those instances. Any kind other than the three in
 * list() therefore gets empty group lists and the unknown sensor type. Group lists are built by
 * wrapping each measurement type in its single-measurement group type.
 */
#include "xwmeas/zvacqchanneltype.h"

#include "xwmeas/zvacqsensortype.h"
#include "xwmeas/zvmeasgrouptypesingle.h"
#include "xwmeas/zvmeastype.h"
#include "xwmeas/zvmoduletypeinfo.h"

namespace XwMeas {

ZvAcqChannelType::ZvAcqChannelType(const char *id, const char *text, bool hasPhaseTrigger)
    : EnumNamedValueText("ZvAcqChannelType", id, text), m_hasPhaseTrigger(hasPhaseTrigger)
{
}

namespace {

// Keeps the given order; for example {vibroAccel, vibroVel} yields their two single groups in that
// same order.
QList<const ZvMeasGroupType *> groups(std::initializer_list<const ZvMeasType *> types)
{
    QList<const ZvMeasGroupType *> result;
    for (const ZvMeasType *type : types)
        result.append(ZvMeasGroupTypeSingle::forMeasType(type));
    return result;
}

} // namespace

QList<const ZvMeasGroupType *> ZvAcqChannelType::allowedGroupTypes(const ZvModuleTypeInfo *module) const
{
    // Only vibroacceleration depends on the module. A module that supports HF acceleration adds
    // the HF group as the second entry, giving five groups instead of four. A null module gives
    // the four-group list.
    if (this == ZvAcqChannelTypes::vibroAccel()) {
        if (module && module->supportsHfAcceleration())
            return groups({ZvMeasTypes::vibroAccel(), ZvMeasTypes::vibroAccelHf(), ZvMeasTypes::vibroVel(),
                           ZvMeasTypes::vibroDisp(), ZvMeasTypes::voltDc()});
        return groups(
            {ZvMeasTypes::vibroAccel(), ZvMeasTypes::vibroVel(), ZvMeasTypes::vibroDisp(), ZvMeasTypes::voltDc()});
    }
    if (this == ZvAcqChannelTypes::radialVibration())
        return groups({ZvMeasTypes::vibroDisp(), ZvMeasTypes::voltGap()});
    if (this == ZvAcqChannelTypes::phaseTrigger())
        return groups({ZvMeasTypes::rotSpeed()});
    return {};
}

// The module is not consulted, so the defaults are the same on every module; each kind's defaults
// also appear in its allowed list.
QList<const ZvMeasGroupType *> ZvAcqChannelType::defaultGroupTypes(const ZvModuleTypeInfo *) const
{
    if (this == ZvAcqChannelTypes::vibroAccel())
        return groups({ZvMeasTypes::vibroAccel(), ZvMeasTypes::vibroVel()});
    if (this == ZvAcqChannelTypes::radialVibration())
        return groups({ZvMeasTypes::vibroDisp(), ZvMeasTypes::voltGap()});
    if (this == ZvAcqChannelTypes::phaseTrigger())
        return groups({ZvMeasTypes::rotSpeed()});
    return {};
}

QList<const ZvAcqSensorType *> ZvAcqChannelType::sensorTypes(const ZvModuleTypeInfo *) const
{
    if (this == ZvAcqChannelTypes::vibroAccel())
        return {ZvAcqSensorTypes::accel()};
    if (this == ZvAcqChannelTypes::radialVibration() || this == ZvAcqChannelTypes::phaseTrigger())
        return {ZvAcqSensorTypes::proximeter()};
    // Reached by the unknown kind and by any kind not compared above.
    return {ZvAcqSensorTypes::unknown()};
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
    // This is the only kind built with hasPhaseTrigger true, which also makes it the only kind for
    // which isAnalogSignal is false.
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
