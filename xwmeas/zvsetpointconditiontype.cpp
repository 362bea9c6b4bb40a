/*
 * Defines the five setpoint condition values as singletons created on first use. Each records
 * whether it uses the upper threshold, the under threshold, or both. Texts are marked for
 * translation in the ZvSetpointConditionType context, and byId searches list() for an exact id.
 */
#include "xwmeas/zvsetpointconditiontype.h"

namespace XwMeas {

ZvSetpointConditionType::ZvSetpointConditionType(const char *id, const char *text, bool usesUpper, bool usesUnder)
    : EnumNamedValueText("ZvSetpointConditionType", id, text), m_usesUpper(usesUpper), m_usesUnder(usesUnder)
{
}

const ZvSetpointConditionType *ZvSetpointConditionTypes::disabled()
{
    // Uses neither threshold; it is the condition a new ZvSetpointConfig starts with.
    static const auto *value = new ZvSetpointConditionType("zv_spcond_dis", QT_TRANSLATE_NOOP("ZvSetpointConditionType", "Disabled"), false, false);
    return value;
}

const ZvSetpointConditionType *ZvSetpointConditionTypes::above()
{
    static const auto *value = new ZvSetpointConditionType("zv_spcond_above", QT_TRANSLATE_NOOP("ZvSetpointConditionType", "Above"), true, false);
    return value;
}

const ZvSetpointConditionType *ZvSetpointConditionTypes::below()
{
    static const auto *value = new ZvSetpointConditionType("zv_spcond_below", QT_TRANSLATE_NOOP("ZvSetpointConditionType", "Below"), false, true);
    return value;
}

const ZvSetpointConditionType *ZvSetpointConditionTypes::outOfBand()
{
    // Out of band and in band both use the two thresholds, and here they differ only by id and
    // text.
    static const auto *value = new ZvSetpointConditionType("zv_spcond_outofband", QT_TRANSLATE_NOOP("ZvSetpointConditionType", "Out of Band"), true, true);
    return value;
}

const ZvSetpointConditionType *ZvSetpointConditionTypes::inBand()
{
    static const auto *value = new ZvSetpointConditionType("zv_spcond_inband", QT_TRANSLATE_NOOP("ZvSetpointConditionType", "In Band"), true, true);
    return value;
}

const QList<const ZvSetpointConditionType *> &ZvSetpointConditionTypes::list()
{
    // Built from the accessors, so it holds the same objects they return and values can be
    // compared by pointer.
    static const QList<const ZvSetpointConditionType *> values{disabled(), above(), below(), outOfBand(), inBand()};
    return values;
}

const ZvSetpointConditionType *ZvSetpointConditionTypes::byId(const QString &id)
{
    return enumById(list(), id);
}

} // namespace XwMeas
