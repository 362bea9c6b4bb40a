/*
 * Base for sensor-setting columns that hold a double. Each public method fetches the record's
 * sensor and returns a neutral result when there is none: disabled, 0, refused, or no suffix.
 * Otherwise it hands over to the subclass's applies(), read(), write() and unitSuffix().
 */
#include "editors/zvacqsensorconfigparamdouble.h"

#include "editors/zvacqchannelrecord.h"
#include "xwmeas/unit.h"

bool ZvAcqSensorConfigParamDouble::isEnabled(HLConfigChannel *record) const
{
    const XwMeas::ZvAcqSensorConfig *sensor = ZvAcqChannelRecord::sensor(record);
    return sensor && applies(sensor);
}

double ZvAcqSensorConfigParamDouble::value(HLConfigChannel *record) const
{
    const XwMeas::ZvAcqSensorConfig *sensor = ZvAcqChannelRecord::sensor(record);
    return sensor ? read(sensor) : 0.0;
}

bool ZvAcqSensorConfigParamDouble::setValue(HLConfigChannel *record, double value)
{
    XwMeas::ZvAcqSensorConfig *sensor = ZvAcqChannelRecord::sensor(record);
    // A write needs a sensor, an applicable setting and a value within the subclass's range. The
    // negated test also rejects NaN.
    if (!sensor || !applies(sensor) || !(value >= minimum(record) && value <= maximum(record)))
        return false;
    return write(sensor, value);
}

QString ZvAcqSensorConfigParamDouble::suffix(HLConfigChannel *record) const
{
    const XwMeas::ZvAcqSensorConfig *sensor = ZvAcqChannelRecord::sensor(record);
    return sensor ? unitSuffix(sensor) : QString();
}

QString ZvAcqSensorConfigParamDouble::symbolSuffix(const XwMeas::Unit *unit)
{
    const QString symbol = unit ? unit->symbol() : QString();
    // Empty when there is no unit or its symbol is empty; otherwise a space and the symbol, for
    // example " V".
    return symbol.isEmpty() ? QString() : QLatin1Char(' ') + symbol;
}
