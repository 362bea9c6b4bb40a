/*
 * Defines the four measurement condition values as singletons created on first use, plus the list
 * that orders them for editors and for lookup by id.
 */
#include "xwmeas/zvmeascondtype.h"

namespace XwMeas {

// The context string given to the base is the same one the texts are marked under with
// QT_TRANSLATE_NOOP.
ZvMeasCondType::ZvMeasCondType(const char *id, const char *text)
    : EnumNamedValueText("ZvMeasCondType", id, text)
{
}

const ZvMeasCondType *ZvMeasCondTypes::alert()
{
    // A function-local static, created on the first call and never freed, so every call returns
    // the same pointer and values can be compared by address.
    static const auto *value = new ZvMeasCondType("zv_meas_condtype_alert", QT_TRANSLATE_NOOP("ZvMeasCondType", "Alert"));
    return value;
}

const ZvMeasCondType *ZvMeasCondTypes::danger()
{
    static const auto *value = new ZvMeasCondType("zv_meas_condtype_danger", QT_TRANSLATE_NOOP("ZvMeasCondType", "Danger"));
    return value;
}

const ZvMeasCondType *ZvMeasCondTypes::failure()
{
    static const auto *value = new ZvMeasCondType("zv_meas_condtype_failure", QT_TRANSLATE_NOOP("ZvMeasCondType", "Failure"));
    return value;
}

const ZvMeasCondType *ZvMeasCondTypes::changeThreshold()
{
    static const auto *value = new ZvMeasCondType("zv_meas_condtype_change_thresh", QT_TRANSLATE_NOOP("ZvMeasCondType", "Change Threshold"));
    return value;
}

const QList<const ZvMeasCondType *> &ZvMeasCondTypes::list()
{
    static const QList<const ZvMeasCondType *> values{alert(), danger(), failure(), changeThreshold()};
    return values;
}

const ZvMeasCondType *ZvMeasCondTypes::byId(const QString &id)
{
    return enumById(list(), id);
}

} // namespace XwMeas
