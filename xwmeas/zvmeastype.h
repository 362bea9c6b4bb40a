#pragma once

#include "xwmeas/enumnamedvalue.h"

namespace XwMeas {

// What a measurement computes from its channel's signal.
class ZvMeasType : public EnumNamedValueText
{
    friend class ZvMeasTypes;
    ZvMeasType(const char *id, const char *text);
};

class ZvMeasTypes
{
public:
    static const ZvMeasType *vibroAccel();
    static const ZvMeasType *vibroAccelHf();
    static const ZvMeasType *vibroVel();
    static const ZvMeasType *vibroDisp();
    static const ZvMeasType *voltGap();
    static const ZvMeasType *rotSpeed();
    static const ZvMeasType *voltDc();
    static const ZvMeasType *unknown();
    // Selectable values in editor order; also the order searched when loading.
    static const QList<const ZvMeasType *> &list();
    // The value with exactly this id, or null.
    static const ZvMeasType *byId(const QString &id);
};

} // namespace XwMeas
