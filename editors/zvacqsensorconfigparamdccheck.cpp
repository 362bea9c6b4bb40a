/*
 * One class serves the short and the open circuit check, picked by m_check. Both read and write
 * the same kind of optional value: a threshold plus an on/off flag. The double base calls
 * applies(), read(), write() and unitSuffix() only with a non-null sensor. The check-box methods
 * fetch the sensor themselves. Whether a check is shown, and whether it can be switched, are both
 * asked of the sensor type for the current connection method.
 */
#include "editors/zvacqsensorconfigparamdccheck.h"

#include <QCoreApplication>

#include "editors/zvacqchannelrecord.h"
#include "xwmeas/zvacqsensorconfig.h"
#include "xwmeas/zvacqsensortype.h"
#include "xwmeas/zvconfigoptionalval.h"

ZvAcqSensorConfigParamDcCheck::ZvAcqSensorConfigParamDcCheck(Check check)
    : m_check(check)
{
}

QString ZvAcqSensorConfigParamDcCheck::name() const
{
    return m_check == Short ? QCoreApplication::translate("ZvAcqChannelsConfigTransducerModel", "DC check: short")
                            : QCoreApplication::translate("ZvAcqChannelsConfigTransducerModel", "DC check: open");
}

XwMeas::ZvConfigOptionalVal *ZvAcqSensorConfigParamDcCheck::checkOf(const XwMeas::ZvAcqSensorConfig *sensor) const
{
    // Dereferences the sensor, so every caller must pass a non-null one.
    return m_check == Short ? sensor->shortCheck() : sensor->openCheck();
}

bool ZvAcqSensorConfigParamDcCheck::applies(const XwMeas::ZvAcqSensorConfig *sensor) const
{
    const XwMeas::ZvAcqSensorType *type = sensor->sensorType();
    // Visibility depends on the connection method, so a different method can show or hide the
    // column's value.
    return m_check == Short ? type->isShortCheckShown(sensor->conType()) : type->isOpenCheckShown(sensor->conType());
}

bool ZvAcqSensorConfigParamDcCheck::isCheckable(HLConfigChannel *record) const
{
    const XwMeas::ZvAcqSensorConfig *sensor = ZvAcqChannelRecord::sensor(record);
    if (!sensor)
        return false;
    const XwMeas::ZvAcqSensorType *type = sensor->sensorType();
    return m_check == Short ? type->isShortCheckSwitchable(sensor->conType())
                            : type->isOpenCheckSwitchable(sensor->conType());
}

int ZvAcqSensorConfigParamDcCheck::checkState(HLConfigChannel *record) const
{
    const XwMeas::ZvAcqSensorConfig *sensor = ZvAcqChannelRecord::sensor(record);
    // Without a sensor the box reads unchecked.
    return sensor && checkOf(sensor)->isEnabled() ? Qt::Checked : Qt::Unchecked;
}

bool ZvAcqSensorConfigParamDcCheck::setCheckState(HLConfigChannel *record, int state)
{
    const XwMeas::ZvAcqSensorConfig *sensor = ZvAcqChannelRecord::sensor(record);
    // Refuses changes where the sensor type does not let this check be switched for the current
    // connection method.
    if (!sensor || !isCheckable(record))
        return false;
    // Any state other than Qt::Checked, including partly checked, turns the check off.
    checkOf(sensor)->setEnabled(state == Qt::Checked);
    return true;
}

double ZvAcqSensorConfigParamDcCheck::read(const XwMeas::ZvAcqSensorConfig *sensor) const
{
    return checkOf(sensor)->value();
}

bool ZvAcqSensorConfigParamDcCheck::write(XwMeas::ZvAcqSensorConfig *sensor, double value)
{
    checkOf(sensor)->setValue(value);
    // Always succeeds; the base class has already applied the range check.
    return true;
}

QString ZvAcqSensorConfigParamDcCheck::unitSuffix(const XwMeas::ZvAcqSensorConfig *sensor) const
{
    // The threshold is in the sensor type's output unit.
    return symbolSuffix(sensor->sensorType()->outputUnit());
}
