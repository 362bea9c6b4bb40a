/*
 * Narrows the channel model to measurement channels with a measurement filter and maps between
 * rows and measurement channels. measChannel returns null for a row whose record is not a
 * measurement channel.
 */
#include "editors/zvmeasconfigbasemodel.h"

#include "hlconfig/hlconfigchannelfilterzvmeas.h"
#include "hlconfig/hlconfigchannelzvmeas.h"

ZvMeasConfigBaseModel::ZvMeasConfigBaseModel(QObject *parent)
    : HLChannelsModel(parent)
{
    addFilter(new HLConfigChannelFilterZvMeas);
}

HLConfigChannelZvMeas *ZvMeasConfigBaseModel::measChannel(int row) const
{
    return qobject_cast<HLConfigChannelZvMeas *>(record(row));
}

int ZvMeasConfigBaseModel::measRow(const HLConfigChannelZvMeas *channel) const
{
    // Null gives -1 without a lookup. The const_cast only matches recordRow's parameter type.
    return channel ? recordRow(const_cast<HLConfigChannelZvMeas *>(channel)) : -1;
}
