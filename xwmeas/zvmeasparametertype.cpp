/*
 * Defines the three parameter types RMS, peak-to-peak and peak, each built once on first use, plus
 * their ordered list and lookup by id.
 */
#include "xwmeas/zvmeasparametertype.h"

namespace XwMeas {

ZvMeasParameterType::ZvMeasParameterType(const char *id, const char *text)
    : EnumNamedValueText("ZvMeasParameterType", id, text)
{
}

const ZvMeasParameterType *ZvMeasParameterTypes::rms()
{
    // A function-local static that is built on the first call and never deleted. Every call
    // returns the same pointer, so callers can compare types by address.
    static const auto *value = new ZvMeasParameterType("zv_meas_partype_rms", QT_TRANSLATE_NOOP("ZvMeasParameterType", "RMS"));
    return value;
}

const ZvMeasParameterType *ZvMeasParameterTypes::pp()
{
    static const auto *value = new ZvMeasParameterType("zv_meas_partype_pp", QT_TRANSLATE_NOOP("ZvMeasParameterType", "Peak-to-peak"));
    return value;
}

const ZvMeasParameterType *ZvMeasParameterTypes::peak()
{
    static const auto *value = new ZvMeasParameterType("zv_meas_partype_peak", QT_TRANSLATE_NOOP("ZvMeasParameterType", "Peak"));
    return value;
}

const QList<const ZvMeasParameterType *> &ZvMeasParameterTypes::list()
{
    static const QList<const ZvMeasParameterType *> values{rms(), pp(), peak()};
    return values;
}

const ZvMeasParameterType *ZvMeasParameterTypes::byId(const QString &id)
{
    return enumById(list(), id);
}

} // namespace XwMeas
