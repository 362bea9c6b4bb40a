#pragma once

#include <QPointer>

#include "hlconfig/hlconfigchannelzvacq.h"
#include "uikit/tableparamsmodel.h"
#include "xwmeas/zvmeasgrouptype.h"

// The measurement group types that can be added to one acquisition
// channel: those its type allows on its module, in that order, whether or
// not the channel already has a group of the type. Empty without a channel
// or while the module type is unknown.
class ZvMeasGroupTypeSelectionModel : public TableParamsModel<const XwMeas::ZvMeasGroupType>
{
    Q_OBJECT
public:
    explicit ZvMeasGroupTypeSelectionModel(QObject *parent = nullptr);

    const XwMeas::ZvMeasGroupType *groupType(int row) const { return record(row); }

public Q_SLOTS:
    void setChannel(HLConfigChannelZvAcq *ch);

private:
    QPointer<HLConfigChannelZvAcq> m_channel;
};
