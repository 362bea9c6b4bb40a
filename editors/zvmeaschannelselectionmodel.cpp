/*
 * Builds the read-only table for the measurement selection dialog. On top of the
 * measurement-channel base model it adds three columns, in the order the header's Column enum
 * numbers them: the module, the name of the measurement's acquisition channel, and the measurement
 * name.
 */
#include "editors/zvmeaschannelselectionmodel.h"

#include <QCoreApplication>

#include "editors/zvmeasconfigparammeasname.h"
#include "editors/zvmeasrecord.h"

namespace {

class ChannelNameParam : public TableParameter<HLConfigChannel *>
{
public:
    QString name() const override { return QCoreApplication::translate("HLChannelsModel", "Channel"); }
    int width() const override { return 200; }
    bool isReadOnly(HLConfigChannel *) const override { return true; }
    QVariant displayData(HLConfigChannel *record, int role) const override
    {
        // A record without an acquisition configuration leaves the cell empty, and so does any
        // role other than display or tooltip.
        const XwMeas::ZvAcqChannelConfig *acq = ZvMeasRecord::acq(record);
        if (!acq || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
            return QVariant();
        return acq->displayName();
    }
};

} // namespace

ZvMeasChannelSelectionModel::ZvMeasChannelSelectionModel(QObject *parent)
    : ZvMeasConfigBaseModel(parent)
{
    addDeviceColumn();
    addParameter(new ChannelNameParam);
    addParameter(new ZvMeasConfigParamMeasName);
}
