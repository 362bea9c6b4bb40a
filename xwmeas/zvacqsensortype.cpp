#include "xwmeas/zvacqsensortype.h"

namespace XwMeas {

ZvAcqSensorType::ZvAcqSensorType(const char *id, const char *text)
    : EnumNamedValueText("ZvAcqSensorType", id, text)
{
}

const ZvAcqSensorType *ZvAcqSensorTypes::accel()
{
    static const auto *value = new ZvAcqSensorType("zv_sensor_type_accel", QT_TRANSLATE_NOOP("ZvAcqSensorType", "Accelerometer"));
    return value;
}

const ZvAcqSensorType *ZvAcqSensorTypes::proximeter()
{
    static const auto *value = new ZvAcqSensorType("zv_sensor_type_proximeter", QT_TRANSLATE_NOOP("ZvAcqSensorType", "Proximeter"));
    return value;
}

const ZvAcqSensorType *ZvAcqSensorTypes::unknown()
{
    static const auto *value = new ZvAcqSensorType("zv_sensor_type_unknown", QT_TRANSLATE_NOOP("ZvAcqSensorType", "Unknown"));
    return value;
}

const QList<const ZvAcqSensorType *> &ZvAcqSensorTypes::list()
{
    static const QList<const ZvAcqSensorType *> values{accel(), proximeter(), unknown()};
    return values;
}

const ZvAcqSensorType *ZvAcqSensorTypes::byId(const QString &id)
{
    return enumById(list(), id);
}

} // namespace XwMeas
