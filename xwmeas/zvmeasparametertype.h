#pragma once

#include "xwmeas/enumnamedvalue.h"

namespace XwMeas {

// How a measurement condenses its signal into one value.
class ZvMeasParameterType : public EnumNamedValueText
{
    friend class ZvMeasParameterTypes;
    ZvMeasParameterType(const char *id, const char *text);
};

class ZvMeasParameterTypes
{
public:
    static const ZvMeasParameterType *rms();
    static const ZvMeasParameterType *pp();
    static const ZvMeasParameterType *peak();
    // Selectable values in editor order; also the order searched when loading.
    static const QList<const ZvMeasParameterType *> &list();
    // The value with exactly this id, or null.
    static const ZvMeasParameterType *byId(const QString &id);
};

} // namespace XwMeas
