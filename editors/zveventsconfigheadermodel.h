#pragma once

#include "editors/zveventsconfigbasemodel.h"

// The events offered by the Events tab's event box, one column "Event":
// module, event number and custom name, e.g. "TM-62 (IP: 10.0.0.1), Event 2: Pump".
class ZvEventsConfigHeaderModel : public ZvEventsConfigBaseModel
{
    Q_OBJECT
public:
    explicit ZvEventsConfigHeaderModel(QObject *parent = nullptr);

    // What a row shows for `channel`.
    static QString eventText(const HLConfigChannel *channel);
};
