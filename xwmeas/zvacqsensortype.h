#pragma once

#include "xwmeas/enumnamedvalue.h"

namespace XwMeas {

// The kind of transducer on an acquisition channel.
class ZvAcqSensorType : public EnumNamedValueText
{
    friend class ZvAcqSensorTypes;
    ZvAcqSensorType(const char *id, const char *text);
};

class ZvAcqSensorTypes
{
public:
    static const ZvAcqSensorType *accel();
    static const ZvAcqSensorType *proximeter();
    static const ZvAcqSensorType *unknown();
    // Selectable values in editor order; also the order searched when loading.
    static const QList<const ZvAcqSensorType *> &list();
    // The value with exactly this id, or null.
    static const ZvAcqSensorType *byId(const QString &id);
};

} // namespace XwMeas
