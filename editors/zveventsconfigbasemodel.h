#pragma once

#include "editors/hlchannelsmodel.h"

class HLConfigChannelZvEvent;

// The event channels of the modules its module filter lets through; the
// columns are the subclass's.
class ZvEventsConfigBaseModel : public HLChannelsModel
{
    Q_OBJECT
public:
    explicit ZvEventsConfigBaseModel(QObject *parent = nullptr);

    HLConfigChannelZvEvent *eventChannel(int row) const;
    // -1 when the event is not listed.
    int eventRow(HLConfigChannelZvEvent *event) const;
};
