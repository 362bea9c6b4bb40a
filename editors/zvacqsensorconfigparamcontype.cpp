/*
 * Offers the sensor's connection methods as a combo box. The choices are the sensor's allowed
 * connection types, shown by display name and stored by id. The cell is read-only when
 * ZvAcqChannelRecord::isOwnEnabled() is false, and a record without a sensor gets no choices and
 * refuses writes.
 */
#include "editors/zvacqsensorconfigparamcontype.h"

#include <QCoreApplication>

#include "editors/zvacqchannelrecord.h"
#include "xwmeas/zvacqsensorcontype.h"

using XwMeas::ZvAcqSensorConType;

QString ZvAcqSensorConfigParamConType::name() const
{
    return QCoreApplication::translate("ZvAcqChannelsConfigTransducerModel", "Connection Method");
}

bool ZvAcqSensorConfigParamConType::isReadOnly(HLConfigChannel *record) const
{
    return !ZvAcqChannelRecord::isOwnEnabled(record);
}

QList<ZvAcqSensorConfigParamConType::Item> ZvAcqSensorConfigParamConType::items(HLConfigChannel *record) const
{
    QList<Item> result;
    // With no sensor the list is empty.
    if (const XwMeas::ZvAcqSensorConfig *sensor = ZvAcqChannelRecord::sensor(record)) {
        for (const ZvAcqSensorConType *con : sensor->allowedConTypes())
            result.append({con->displayName(), con->id()});
    }
    return result;
}

QString ZvAcqSensorConfigParamConType::currentText(HLConfigChannel *record) const
{
    const XwMeas::ZvAcqSensorConfig *sensor = ZvAcqChannelRecord::sensor(record);
    // Empty text when there is no sensor or no connection type set.
    return sensor && sensor->conType() ? sensor->conType()->displayName() : QString();
}

QVariant ZvAcqSensorConfigParamConType::currentValue(HLConfigChannel *record) const
{
    const XwMeas::ZvAcqSensorConfig *sensor = ZvAcqChannelRecord::sensor(record);
    return sensor && sensor->conType() ? QVariant(sensor->conType()->id()) : QVariant();
}

bool ZvAcqSensorConfigParamConType::setCurrent(HLConfigChannel *record, const QVariant &value)
{
    XwMeas::ZvAcqSensorConfig *sensor = ZvAcqChannelRecord::sensor(record);
    if (!sensor)
        return false;
    // The id is looked up only among the allowed types, so the id of a type not allowed for this
    // sensor returns false.
    const ZvAcqSensorConType *con = XwMeas::enumById(sensor->allowedConTypes(), value.toString());
    if (!con)
        return false;
    sensor->setConType(con);
    return true;
}
