/*
 * Implements the read-only "Name" column, showing the acquisition channel's display name.
 */
#include "editors/zvacqchannelconfigparamname.h"

#include <QCoreApplication>

#include "editors/zvacqchannelrecord.h"

QString ZvAcqChannelConfigParamName::name() const
{
    return QCoreApplication::translate("HLChannelsModel", "Name");
}

QVariant ZvAcqChannelConfigParamName::displayData(HLConfigChannel *record, int role) const
{
    const XwMeas::ZvAcqChannelConfig *acq = ZvAcqChannelRecord::config(record);
    // There is no EditRole, so the cell offers no edit text. Other roles and rows that are not
    // acquisition channels give an empty QVariant.
    if (!acq || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QVariant();
    return acq->displayName();
}
