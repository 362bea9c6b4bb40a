/*
 * Defines the four element kinds as lazily built singletons, each with its input count: two for
 * AND and OR, one for NOT, none for the measurement condition. Pointer identity decides which
 * element class create builds. list orders the kinds for editors and for lookup by id when a
 * scheme is loaded.
 */
#include "xwmeas/zvlogicelementtype.h"

#include "xwmeas/zvlogicelementconfigand.h"
#include "xwmeas/zvlogicelementconfigmeascond.h"
#include "xwmeas/zvlogicelementconfignot.h"
#include "xwmeas/zvlogicelementconfigor.h"

namespace XwMeas {

ZvLogicElementType::ZvLogicElementType(const char *id, const char *text, int inputCount)
    : EnumNamedValueText("ZvLogicElementType", id, text), m_inputCount(inputCount)
{
}

ZvLogicElementConfig *ZvLogicElementType::create(ZvLogicScheme *scheme, int id) const
{
    if (this == ZvLogicElementTypes::andElement())
        return new ZvLogicElementConfigAnd(scheme, id);
    if (this == ZvLogicElementTypes::orElement())
        return new ZvLogicElementConfigOr(scheme, id);
    if (this == ZvLogicElementTypes::notElement())
        return new ZvLogicElementConfigNot(scheme, id);
    // Any type other than the three gates builds a measurement-condition element.
    return new ZvLogicElementConfigMeasCond(scheme, id);
}

const ZvLogicElementType *ZvLogicElementTypes::andElement()
{
    static const auto *value = new ZvLogicElementType("zv_logelem_and", QT_TRANSLATE_NOOP("ZvLogicElementType", "AND"), 2);
    return value;
}

const ZvLogicElementType *ZvLogicElementTypes::orElement()
{
    static const auto *value = new ZvLogicElementType("zv_logelem_or", QT_TRANSLATE_NOOP("ZvLogicElementType", "OR"), 2);
    return value;
}

const ZvLogicElementType *ZvLogicElementTypes::notElement()
{
    static const auto *value = new ZvLogicElementType("zv_logelem_not", QT_TRANSLATE_NOOP("ZvLogicElementType", "NOT"), 1);
    return value;
}

const ZvLogicElementType *ZvLogicElementTypes::measCond()
{
    // With no inputs, inserting this kind above an existing subtree makes ZvLogicScheme::placeNew
    // delete that subtree instead of hanging it below.
    static const auto *value = new ZvLogicElementType("zv_logelem_meas_cond", QT_TRANSLATE_NOOP("ZvLogicElementType", "Measurement Condition"), 0);
    return value;
}

const QList<const ZvLogicElementType *> &ZvLogicElementTypes::list()
{
    static const QList<const ZvLogicElementType *> values{andElement(), orElement(), notElement(), measCond()};
    return values;
}

const ZvLogicElementType *ZvLogicElementTypes::byId(const QString &id)
{
    return enumById(list(), id);
}

} // namespace XwMeas
