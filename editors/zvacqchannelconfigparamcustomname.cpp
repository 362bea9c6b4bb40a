/*
 * Shows and edits a channel's custom name in the table. Rows that are not acquisition channels
 * give no data and refuse edits.
 */
#include "editors/zvacqchannelconfigparamcustomname.h"

#include <QCoreApplication>

#include "editors/zvacqchannelrecord.h"

QString ZvAcqChannelConfigParamCustomName::name() const
{
    return QCoreApplication::translate("HLChannelsModel", "Custom name");
}

QVariant ZvAcqChannelConfigParamCustomName::displayData(HLConfigChannel *record, int role) const
{
    const XwMeas::ZvAcqChannelConfig *acq = ZvAcqChannelRecord::config(record);
    // Display, edit and tooltip roles all give the same stored name, so the editor starts from
    // exactly the saved text.
    if (!acq || (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole))
        return QVariant();
    return acq->customName();
}

bool ZvAcqChannelConfigParamCustomName::setEditData(HLConfigChannel *record, const QVariant &value, int role)
{
    XwMeas::ZvAcqChannelConfig *acq = ZvAcqChannelRecord::config(record);
    // Only EditRole writes. The value is taken through toString(), so a value that is not text may
    // be stored as an empty name.
    if (!acq || role != Qt::EditRole)
        return false;
    acq->setCustomName(value.toString());
    return true;
}
