#pragma once

#include "xwmeas/enumnamedvalue.h"

namespace XwMeas {

// The state of a measurement that a measurement-condition element tests.
class ZvMeasCondType : public EnumNamedValueText
{
    friend class ZvMeasCondTypes;
    ZvMeasCondType(const char *id, const char *text);
};

class ZvMeasCondTypes
{
public:
    static const ZvMeasCondType *alert();
    static const ZvMeasCondType *danger();
    static const ZvMeasCondType *failure();
    static const ZvMeasCondType *changeThreshold();
    // Selectable values in editor order; also the order searched when loading.
    static const QList<const ZvMeasCondType *> &list();
    // The value with exactly this id, or null.
    static const ZvMeasCondType *byId(const QString &id);
};

} // namespace XwMeas
