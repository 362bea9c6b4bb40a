/*
 * Shows either the acquisition channel's number or the measurement's number, chosen at
 * construction along with the header. Both are shown for display and tooltip only, and nothing is
 * shown when the measurement has no channel.
 */
#include "editors/zvmeasconfigparamnumber.h"

#include <QCoreApplication>

#include "editors/zvmeasrecord.h"

QString ZvMeasConfigParamNumber::name() const
{
    return m_which == ChannelNumber ? QCoreApplication::translate("HLChannelsModel", "Channel")
                                    : QCoreApplication::translate("ZvMeasConfigBaseModel", "Meas");
}

QVariant ZvMeasConfigParamNumber::displayData(HLConfigChannel *record, int role) const
{
    const XwMeas::ZvMeasConfig *meas = ZvMeasRecord::meas(record);
    if (!meas || !meas->channel() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QVariant();
    // Stored numbers count from 0, so 0 shows as 1.
    return QString::number((m_which == ChannelNumber ? meas->channel()->number() : meas->number()) + 1);
}
