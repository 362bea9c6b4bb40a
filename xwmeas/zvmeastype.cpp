/*
 * Describes each measurement type by its kind and answers unit, range, decimals, parameter,
 * dB-scale and filter queries through switches on m_kind. Some answers are further split by the
 * channel's type or by the sensor's supply. The types are singletons created on first use and
 * listed in a fixed order that is used for lookup by id.
 */
#include "xwmeas/zvmeastype.h"

#include "xwmeas/units.h"
#include "xwmeas/zvacqchannelconfig.h"
#include "xwmeas/zvacqchanneltype.h"
#include "xwmeas/zvacqsensorconfig.h"
#include "xwmeas/zvacqsensorcontype.h"
#include "xwmeas/zvmeasparametertype.h"

namespace XwMeas {

namespace {

// The channel is a vibration-acceleration channel.
bool isAccelChannel(const ZvAcqChannelConfig *ch)
{
    // False for a null channel, so channel-dependent choices fall to their non-acceleration
    // branch.
    return ch && ch->type() == ZvAcqChannelTypes::vibroAccel();
}

// The channel's sensor runs from a negative supply.
bool isNegative(const ZvAcqChannelConfig *ch)
{
    // Each link of the chain is checked, so a channel without a sensor or connection type counts
    // as not negative.
    return ch && ch->sensor() && ch->sensor()->conType() && ch->sensor()->conType()->isNegativeSupply();
}

} // namespace

ZvMeasType::ZvMeasType(const char *id, const char *text, Kind kind)
    : EnumNamedValueText("ZvMeasType", id, text), m_kind(kind)
{
}

const Unit *ZvMeasType::unit(Channel) const
{
    // Unknown, and any kind not listed, ends at the unknown unit.
    switch (m_kind) {
    case Accel:
    case AccelHf:
        return Units::Acceleration::m_s2();
    case Velocity:
        return Units::Velocity::mm_s();
    case Displacement:
        return Units::Displacement::um();
    case Gap:
    case DcVoltage:
        return Units::Voltage::V();
    case RotSpeed:
        return Units::RotationalSpeed::rpm();
    case Unknown:
        break;
    }
    return Units::Special::unknown();
}

double ZvMeasType::defaultMin(Channel ch) const
{
    switch (m_kind) {
    case Gap:
        // A sensor on a negative supply gets mirrored ranges: a gap runs from -24 to -4 instead of
        // 4 to 24, and DC voltage from -24 to 0 instead of 0 to 24.
        return isNegative(ch) ? -24.0 : 4.0;
    case DcVoltage:
        return isNegative(ch) ? -24.0 : 0.0;
    default:
        return 0.0;
    }
}

double ZvMeasType::defaultMax(Channel ch) const
{
    switch (m_kind) {
    case Accel:
    case AccelHf:
        return 100.0;
    case Velocity:
        return 25.0;
    case Displacement:
        return 125.0;
    case Gap:
        return isNegative(ch) ? -4.0 : 24.0;
    case DcVoltage:
        return isNegative(ch) ? 0.0 : 24.0;
    case RotSpeed:
        return 10000.0;
    case Unknown:
        break;
    }
    // Reached only for Unknown or an unlisted kind.
    return 100.0;
}

double ZvMeasType::editorMax(Channel) const
{
    return m_kind == RotSpeed ? 999999.0 : 9999.0;
}

double ZvMeasType::editorMin(Channel) const
{
    // Negative editor values are allowed only for types that are neither vibration nor rotational
    // speed. A gap on a negative supply needs them for its -24 to -4 range.
    return (isVibration() || m_kind == RotSpeed) ? 0.0 : -9999.0;
}

int ZvMeasType::decimals(Channel) const
{
    return m_kind == RotSpeed ? 0 : 3;
}

QList<const ZvMeasParameterType *> ZvMeasType::paramTypes(Channel) const
{
    // Types for which isVibration() is false have no parameter types, no dB scale and no filters,
    // so ZvMeasConfig creates no filter objects for them.
    if (isVibration())
        return ZvMeasParameterTypes::list();
    return {};
}

const ZvMeasParameterType *ZvMeasType::defaultParamType(Channel ch) const
{
    if (!isVibration())
        return nullptr;
    // Displacement on a channel that is not an acceleration channel, including a null channel,
    // defaults to peak-to-peak. Every other vibration type uses RMS.
    if (m_kind == Displacement && !isAccelChannel(ch))
        return ZvMeasParameterTypes::pp();
    return ZvMeasParameterTypes::rms();
}

bool ZvMeasType::hasDbScale(Channel) const
{
    return isVibration();
}

bool ZvMeasType::hasHighPass(Channel) const
{
    return isVibration();
}

bool ZvMeasType::hasLowPass(Channel) const
{
    return isVibration();
}

double ZvMeasType::highPassMin(Channel) const
{
    // HF acceleration works in a higher band: high-pass from 1000 to 30000 with default 20000, and
    // low-pass from 20000 to 40000 with default 40000. All other types use 2 to 4000 and 100 to
    // 10000.
    return m_kind == AccelHf ? 1000.0 : 2.0;
}

double ZvMeasType::highPassDefault(Channel ch) const
{
    switch (m_kind) {
    case AccelHf:
        return 20000.0;
    case Displacement:
        // E.g. displacement on an acceleration channel gets high-pass 10 and low-pass 200; on any
        // other channel it gets 4 and 4000.
        return isAccelChannel(ch) ? 10.0 : 4.0;
    default:
        return 10.0;
    }
}

double ZvMeasType::highPassMax(Channel) const
{
    return m_kind == AccelHf ? 30000.0 : 4000.0;
}

double ZvMeasType::lowPassMin(Channel) const
{
    return m_kind == AccelHf ? 20000.0 : 100.0;
}

double ZvMeasType::lowPassDefault(Channel ch) const
{
    switch (m_kind) {
    case Accel:
        return 3000.0;
    case AccelHf:
        return 40000.0;
    case Velocity:
        return 1000.0;
    case Displacement:
        return isAccelChannel(ch) ? 200.0 : 4000.0;
    default:
        return 1000.0;
    }
}

double ZvMeasType::lowPassMax(Channel) const
{
    return m_kind == AccelHf ? 40000.0 : 10000.0;
}

const ZvMeasType *ZvMeasTypes::vibroAccel()
{
    static const auto *value =
        new ZvMeasType("zv_meas_vibro_accel", QT_TRANSLATE_NOOP("ZvMeasType", "Acceleration"), ZvMeasType::Accel);
    return value;
}

const ZvMeasType *ZvMeasTypes::vibroAccelHf()
{
    static const auto *value = new ZvMeasType("zv_meas_vibro_accel_hf",
                                              QT_TRANSLATE_NOOP("ZvMeasType", "Acceleration (HF)"), ZvMeasType::AccelHf);
    return value;
}

const ZvMeasType *ZvMeasTypes::vibroVel()
{
    static const auto *value =
        new ZvMeasType("zv_meas_vibro_vel", QT_TRANSLATE_NOOP("ZvMeasType", "Velocity"), ZvMeasType::Velocity);
    return value;
}

const ZvMeasType *ZvMeasTypes::vibroDisp()
{
    static const auto *value = new ZvMeasType("zv_meas_vibro_disp", QT_TRANSLATE_NOOP("ZvMeasType", "Displacement"),
                                              ZvMeasType::Displacement);
    return value;
}

const ZvMeasType *ZvMeasTypes::voltGap()
{
    static const auto *value = new ZvMeasType("zv_meas_volt_gap", QT_TRANSLATE_NOOP("ZvMeasType", "Gap"), ZvMeasType::Gap);
    return value;
}

const ZvMeasType *ZvMeasTypes::rotSpeed()
{
    // The trailing blank is part of the established text.
    static const auto *value = new ZvMeasType("zv_meas_rot_speed", QT_TRANSLATE_NOOP("ZvMeasType", "Rotational speed "),
                                              ZvMeasType::RotSpeed);
    return value;
}

const ZvMeasType *ZvMeasTypes::voltDc()
{
    static const auto *value =
        new ZvMeasType("zv_meas_volt_dc", QT_TRANSLATE_NOOP("ZvMeasType", "DC Voltage"), ZvMeasType::DcVoltage);
    return value;
}

const ZvMeasType *ZvMeasTypes::unknown()
{
    static const auto *value =
        new ZvMeasType("zv_meas_unknown", QT_TRANSLATE_NOOP("ZvMeasType", "Unknown"), ZvMeasType::Unknown);
    return value;
}

const QList<const ZvMeasType *> &ZvMeasTypes::list()
{
    // byId searches in this order, and ZvMeasGroupTypeSingle builds its group types in this order.
    static const QList<const ZvMeasType *> values{vibroAccel(), vibroAccelHf(), vibroVel(), vibroDisp(),
                                                  voltGap(), rotSpeed(), voltDc(), unknown()};
    return values;
}

const ZvMeasType *ZvMeasTypes::byId(const QString &id)
{
    return enumById(list(), id);
}

} // namespace XwMeas
