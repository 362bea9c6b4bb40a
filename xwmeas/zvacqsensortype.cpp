/*
 * Gives each of the three sensor kinds its behaviour: allowed connection methods, which conversion
 * settings exist, their defaults per connection, units, and the mapping between valid signal range
 * and physical range. Every answer switches on m_kind. The connection argument only matters where
 * a negative supply mirrors limits and thresholds, or where ICP turns the line checks on. The
 * values are built once on first call and compared by pointer, so a connection is matched with ==
 * against the ZvAcqSensorConTypes accessors.
 */
#include "xwmeas/zvacqsensortype.h"

#include "xwmeas/units.h"
#include "xwmeas/zvacqsensorcontype.h"

namespace XwMeas {

namespace {

// A null connection counts as a positive supply, so an unset connection gets the positive
// defaults.
bool negative(const ZvAcqSensorConType *con)
{
    return con && con->isNegativeSupply();
}

// +1 for a null connection, matching negative().
int sign(const ZvAcqSensorConType *con)
{
    return con ? con->supplySign() : 1;
}

// The factor between two units of one quantity, 1 for the same unit.
double ratio(const Unit *a, const Unit *b)
{
    // Identical pointers give exactly 1 without calling multiplier(). For the Unknown kind all
    // four units are the same unknown unit, so unitFactor() is 1.
    return a == b ? 1.0 : a->multiplier() / b->multiplier();
}

} // namespace

ZvAcqSensorType::ZvAcqSensorType(const char *id, const char *text, Kind kind)
    : EnumNamedValueText("ZvAcqSensorType", id, text), m_kind(kind)
{
}

QList<const ZvAcqSensorConType *> ZvAcqSensorType::conTypes() const
{
    // A proximeter offers only the two voltage-output methods; every other kind offers the full
    // selectable list.
    if (m_kind == Proximeter)
        return {ZvAcqSensorConTypes::VOutPosSup(), ZvAcqSensorConTypes::VOutNegSup()};
    return ZvAcqSensorConTypes::list();
}

bool ZvAcqSensorType::hasScaleFactor(Con) const
{
    return m_kind != Unknown;
}

bool ZvAcqSensorType::hasOffset(Con) const
{
    // No kind has an offset, so physicalRange() and coefficients() always take their
    // symmetric-swing branch.
    return false;
}

bool ZvAcqSensorType::hasValidMax(Con) const
{
    return m_kind != Unknown;
}

bool ZvAcqSensorType::hasValidMin(Con) const
{
    return m_kind != Unknown;
}

double ZvAcqSensorType::defaultScaleFactor(Con) const
{
    switch (m_kind) {
    case Accelerometer:
        return 100.0;
    case Proximeter:
        return 7.87;
    case Unknown:
        break;
    }
    return 1.0;
}

double ZvAcqSensorType::defaultOffset(Con) const
{
    return 0.0;
}

double ZvAcqSensorType::defaultValidMax(Con con) const
{
    switch (m_kind) {
    case Accelerometer:
        // A negative supply mirrors the window: 0..24 V becomes -24..0 V, and the proximeter's
        // 2.95..16.72 V becomes -16.72..-2.95 V.
        return negative(con) ? 0.0 : 24.0;
    case Proximeter:
        return negative(con) ? -2.95 : 16.72;
    case Unknown:
        break;
    }
    return 0.0;
}

double ZvAcqSensorType::defaultValidMin(Con con) const
{
    switch (m_kind) {
    case Accelerometer:
        return negative(con) ? -24.0 : 0.0;
    case Proximeter:
        return negative(con) ? -16.72 : 2.95;
    case Unknown:
        break;
    }
    return 0.0;
}

bool ZvAcqSensorType::isShortCheckShown(Con con) const
{
    // The line checks appear only for an accelerometer on ICP; a proximeter cannot be put on ICP
    // at all.
    return m_kind == Accelerometer && con == ZvAcqSensorConTypes::ICP();
}

bool ZvAcqSensorType::isOpenCheckShown(Con con) const
{
    return m_kind == Accelerometer && con == ZvAcqSensorConTypes::ICP();
}

bool ZvAcqSensorType::defaultShortCheckEnabled(Con con) const
{
    return con == ZvAcqSensorConTypes::ICP();
}

double ZvAcqSensorType::defaultShortThreshold(Con con) const
{
    // The sign follows the supply: 1.5 on a positive or null connection, -1.5 on a negative one.
    return sign(con) * 1.5;
}

bool ZvAcqSensorType::defaultOpenCheckEnabled(Con con) const
{
    return con == ZvAcqSensorConTypes::ICP();
}

double ZvAcqSensorType::defaultOpenThreshold(Con con) const
{
    return sign(con) * 21.0;
}

const Unit *ZvAcqSensorType::outputUnit() const
{
    return m_kind == Unknown ? Units::Special::unknown() : Units::Voltage::V();
}

const Unit *ZvAcqSensorType::physicalUnit() const
{
    switch (m_kind) {
    case Accelerometer:
        return Units::Acceleration::m_s2();
    case Proximeter:
        return Units::Displacement::mm();
    case Unknown:
        break;
    }
    return Units::Special::unknown();
}

const Unit *ZvAcqSensorType::scaleNumeratorUnit() const
{
    switch (m_kind) {
    case Accelerometer:
        return Units::Voltage::mV();
    case Proximeter:
        return Units::Voltage::V();
    case Unknown:
        break;
    }
    return Units::Special::unknown();
}

const Unit *ZvAcqSensorType::scaleDenominatorUnit() const
{
    switch (m_kind) {
    case Accelerometer:
        return Units::Acceleration::g();
    case Proximeter:
        return Units::Displacement::mm();
    case Unknown:
        break;
    }
    return Units::Special::unknown();
}

double ZvAcqSensorType::unitFactor() const
{
    // Output over numerator times denominator over physical. A proximeter uses V/mm against V and
    // mm, so both ratios are 1 and the factor is 1.
    return ratio(outputUnit(), scaleNumeratorUnit()) * ratio(scaleDenominatorUnit(), physicalUnit());
}

void ZvAcqSensorType::physicalRange(Con con, double validMin, double validMax, double scaleFactor, double offset,
                                    double &physMin, double &physMax) const
{
    // h is the scale factor in output units per physical unit; a zero scale factor is taken as 1
    // so the division stays finite. Accelerometer at 100 mV/g: h = 100 / 9806.65 ≈ 0.0102 V per
    // m/s².
    const double h = (scaleFactor == 0.0 ? 1.0 : scaleFactor) / unitFactor();
    if (hasOffset(con)) {
        physMin = (validMin - offset) / h;
        physMax = (validMax - offset) / h;
    } else {
        // The valid span is a peak-to-peak swing around the sensor's bias.
        physMax = (validMax - validMin) / (2.0 * h);
        // The range is reported as 0..amplitude. Accelerometer on a positive supply: 24 / (2 ×
        // 0.0102) ≈ 1176.8 m/s². Proximeter at 7.87: (16.72 - 2.95) / 15.74 ≈ 0.875 mm.
        physMin = 0.0;
    }
}

bool ZvAcqSensorType::coefficients(Con con, double validMin, double validMax, double physMin, double physMax,
                                   double &scaleFactor, double &offset) const
{
    if (hasOffset(con)) {
        if (physMax == physMin)
            return false;
        // g is output per physical unit; the offset makes physMax land exactly on validMax.
        const double g = (validMax - validMin) / (physMax - physMin);
        scaleFactor = g * unitFactor();
        offset = validMax - g * physMax;
    } else {
        if (physMax == 0.0)
            return false;
        // Inverse of physicalRange(): a span of 24 with physMax 1176.8 gives 24 / 2353.6 × 9806.65
        // ≈ 100 mV/g, the default.
        scaleFactor = (validMax - validMin) / (2.0 * physMax) * unitFactor();
        offset = 0.0;
    }
    return true;
}

const ZvAcqSensorType *ZvAcqSensorTypes::accel()
{
    // Created once and never deleted, so the pointer stays valid for the program's life.
    // QT_TRANSLATE_NOOP only marks the text for translation under the context "ZvAcqSensorType".
    static const auto *value = new ZvAcqSensorType(
        "zv_sensor_type_accel", QT_TRANSLATE_NOOP("ZvAcqSensorType", "Accelerometer"), ZvAcqSensorType::Accelerometer);
    return value;
}

const ZvAcqSensorType *ZvAcqSensorTypes::proximeter()
{
    static const auto *value = new ZvAcqSensorType(
        "zv_sensor_type_proximeter", QT_TRANSLATE_NOOP("ZvAcqSensorType", "Proximeter"), ZvAcqSensorType::Proximeter);
    return value;
}

const ZvAcqSensorType *ZvAcqSensorTypes::unknown()
{
    static const auto *value = new ZvAcqSensorType(
        "zv_sensor_type_unknown", QT_TRANSLATE_NOOP("ZvAcqSensorType", "Unknown"), ZvAcqSensorType::Unknown);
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
