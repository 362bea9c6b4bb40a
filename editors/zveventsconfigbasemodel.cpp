/*
 * Lists event channels through an event filter and maps between model rows and event channels. A
 * null event maps to row -1.
 */
#include "editors/zveventsconfigbasemodel.h"

#include "hlconfig/hlconfigchannelfilterzvevent.h"
#include "hlconfig/hlconfigchannelzvevent.h"

ZvEventsConfigBaseModel::ZvEventsConfigBaseModel(QObject *parent)
    : HLChannelsModel(parent)
{
    addFilter(new HLConfigChannelFilterZvEvent);
}

HLConfigChannelZvEvent *ZvEventsConfigBaseModel::eventChannel(int row) const
{
    return qobject_cast<HLConfigChannelZvEvent *>(record(row));
}

int ZvEventsConfigBaseModel::eventRow(HLConfigChannelZvEvent *event) const
{
    return event ? recordRow(event) : -1;
}
