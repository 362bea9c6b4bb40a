#pragma once

#include "editors/zvmeasconfigbasemodel.h"

// "Setpoints": Module, Channel, Meas, Measurement, Alert, Danger.
class ZvMeasConfigSetpointsModel : public ZvMeasConfigBaseModel
{
    Q_OBJECT
public:
    enum Column { ModuleColumn, ChannelColumn, MeasColumn, MeasurementColumn, AlertColumn, DangerColumn };

    explicit ZvMeasConfigSetpointsModel(QObject *parent = nullptr);
};
