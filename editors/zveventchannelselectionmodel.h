#pragma once

#include "editors/zveventsconfigbasemodel.h"

// The events to choose from in the event selection dialog: module, event
// number and custom name, none of them editable.
class ZvEventChannelSelectionModel : public ZvEventsConfigBaseModel
{
    Q_OBJECT
public:
    enum Column { ModuleColumn, EventColumn, CustomNameColumn };

    explicit ZvEventChannelSelectionModel(QObject *parent = nullptr);
};
