/*
 * Implements the read-only "Channel" column of acquisition channel numbers.
 */
#include "editors/zvacqchannelconfigparamnumber.h"

#include <QCoreApplication>

#include "editors/zvacqchannelrecord.h"

QString ZvAcqChannelConfigParamNumber::name() const
{
    return QCoreApplication::translate("HLChannelsModel", "Channel");
}

QVariant ZvAcqChannelConfigParamNumber::displayData(HLConfigChannel *record, int role) const
{
    const HLConfigChannelZvAcq *acq = ZvAcqChannelRecord::channel(record);
    if (!acq || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QVariant();
    // channelNumber counts from 0, so 0 shows as "1" and 7 as "8". The value is returned as text.
    return QString::number(acq->channelNumber() + 1);
}
