/*
 * Binds the scale-factor column to the sensor's getter and setter, gated on the type's
 * hasScaleFactor for the connection type. Writing never refuses. The suffix is built from a
 * numerator and a denominator unit instead of one unit.
 */
#include "editors/zvacqsensorconfigparamscalefactor.h"

#include <QCoreApplication>

#include "xwmeas/unit.h"
#include "xwmeas/zvacqsensorconfig.h"
#include "xwmeas/zvacqsensortype.h"

QString ZvAcqSensorConfigParamScaleFactor::name() const
{
    return QCoreApplication::translate("ZvAcqChannelsConfigTransducerModel", "Scale factor");
}

bool ZvAcqSensorConfigParamScaleFactor::applies(const XwMeas::ZvAcqSensorConfig *sensor) const
{
    return sensor->sensorType()->hasScaleFactor(sensor->conType());
}

double ZvAcqSensorConfigParamScaleFactor::read(const XwMeas::ZvAcqSensorConfig *sensor) const
{
    return sensor->scaleFactor();
}

bool ZvAcqSensorConfigParamScaleFactor::write(XwMeas::ZvAcqSensorConfig *sensor, double value)
{
    sensor->setScaleFactor(value);
    return true;
}

QString ZvAcqSensorConfigParamScaleFactor::unitSuffix(const XwMeas::ZvAcqSensorConfig *sensor) const
{
    const XwMeas::Unit *numerator = sensor->sensorType()->scaleNumeratorUnit();
    const XwMeas::Unit *denominator = sensor->sensorType()->scaleDenominatorUnit();
    // A missing unit gives no suffix, and so do equal units, which cancel in the quotient.
    if (!numerator || !denominator || numerator == denominator)
        return QString();
    QString below = denominator->symbol();
    // E.g. numerator "mV" with denominator "m/s" gives " mV/(m/s)", where "mV/m/s" would read as a
    // double division.
    if (below.contains(QLatin1Char('/')))
        below = QLatin1Char('(') + below + QLatin1Char(')');
    return QStringLiteral(" %1/%2").arg(numerator->symbol(), below);
}
