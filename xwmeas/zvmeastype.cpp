#include "xwmeas/zvmeastype.h"

namespace XwMeas {

ZvMeasType::ZvMeasType(const char *id, const char *text)
    : EnumNamedValueText("ZvMeasType", id, text)
{
}

const ZvMeasType *ZvMeasTypes::vibroAccel()
{
    static const auto *value = new ZvMeasType("zv_meas_vibro_accel", QT_TRANSLATE_NOOP("ZvMeasType", "Acceleration"));
    return value;
}

const ZvMeasType *ZvMeasTypes::vibroAccelHf()
{
    static const auto *value = new ZvMeasType("zv_meas_vibro_accel_hf", QT_TRANSLATE_NOOP("ZvMeasType", "Acceleration (HF)"));
    return value;
}

const ZvMeasType *ZvMeasTypes::vibroVel()
{
    static const auto *value = new ZvMeasType("zv_meas_vibro_vel", QT_TRANSLATE_NOOP("ZvMeasType", "Velocity"));
    return value;
}

const ZvMeasType *ZvMeasTypes::vibroDisp()
{
    static const auto *value = new ZvMeasType("zv_meas_vibro_disp", QT_TRANSLATE_NOOP("ZvMeasType", "Displacement"));
    return value;
}

const ZvMeasType *ZvMeasTypes::voltGap()
{
    static const auto *value = new ZvMeasType("zv_meas_volt_gap", QT_TRANSLATE_NOOP("ZvMeasType", "Gap"));
    return value;
}

const ZvMeasType *ZvMeasTypes::rotSpeed()
{
    static const auto *value = new ZvMeasType("zv_meas_rot_speed", QT_TRANSLATE_NOOP("ZvMeasType", "Rotational speed "));
    return value;
}

const ZvMeasType *ZvMeasTypes::voltDc()
{
    static const auto *value = new ZvMeasType("zv_meas_volt_dc", QT_TRANSLATE_NOOP("ZvMeasType", "DC Voltage"));
    return value;
}

const ZvMeasType *ZvMeasTypes::unknown()
{
    static const auto *value = new ZvMeasType("zv_meas_unknown", QT_TRANSLATE_NOOP("ZvMeasType", "Unknown"));
    return value;
}

const QList<const ZvMeasType *> &ZvMeasTypes::list()
{
    static const QList<const ZvMeasType *> values{vibroAccel(), vibroAccelHf(), vibroVel(), vibroDisp(), voltGap(), rotSpeed(), voltDc(), unknown()};
    return values;
}

const ZvMeasType *ZvMeasTypes::byId(const QString &id)
{
    return enumById(list(), id);
}

} // namespace XwMeas
