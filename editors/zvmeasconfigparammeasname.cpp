/*
 * Shows the measurement's display name in a read-only column. Display and tooltip get the same
 * text, while other roles and records without a measurement get nothing.
 */
#include "editors/zvmeasconfigparammeasname.h"

#include <QCoreApplication>

#include "editors/zvmeasrecord.h"

QString ZvMeasConfigParamMeasName::name() const
{
    return QCoreApplication::translate("ZvMeasConfigBaseModel", "Measurement");
}

QVariant ZvMeasConfigParamMeasName::displayData(HLConfigChannel *record, int role) const
{
    const XwMeas::ZvMeasConfig *meas = ZvMeasRecord::meas(record);
    if (!meas || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QVariant();
    return meas->displayName();
}
