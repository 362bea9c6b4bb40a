/*
 * Restricts the channel table to acquisition channels by installing an acquisition channel filter.
 */
#include "editors/zvacqchannelsconfigbasemodel.h"

#include "hlconfig/hlconfigchannelfilterzvacq.h"

ZvAcqChannelsConfigBaseModel::ZvAcqChannelsConfigBaseModel(QObject *parent)
    : HLChannelsModel(parent)
{
    addFilter(new HLConfigChannelFilterZvAcq);
}
