#pragma once

#include "editors/zvmeasconfigbasemodel.h"

// The measurements to choose from in the measurement selection dialog:
// module, channel and measurement names, none of them editable.
class ZvMeasChannelSelectionModel : public ZvMeasConfigBaseModel
{
    Q_OBJECT
public:
    enum Column { ModuleColumn, ChannelColumn, MeasurementColumn };

    explicit ZvMeasChannelSelectionModel(QObject *parent = nullptr);
};
