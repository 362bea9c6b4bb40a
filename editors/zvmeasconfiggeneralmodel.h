#pragma once

#include "editors/zvmeasconfigbasemodel.h"

// "General": Module, Channel, Meas, Type, Custom name, nX, Unit, Parameter,
// dB Scale, Minimum, Maximum, Clamp value, High Pass, Low Pass, Change
// threshold, Trip Multiply.
class ZvMeasConfigGeneralModel : public ZvMeasConfigBaseModel
{
    Q_OBJECT
public:
    enum Column {
        ModuleColumn,
        ChannelColumn,
        MeasColumn,
        TypeColumn,
        CustomNameColumn,
        HarmonicColumn,
        UnitColumn,
        ParameterColumn,
        DbScaleColumn,
        MinimumColumn,
        MaximumColumn,
        ClampColumn,
        HighPassColumn,
        LowPassColumn,
        ChangeThresholdColumn,
        TripMultiplyColumn
    };

    explicit ZvMeasConfigGeneralModel(QObject *parent = nullptr);
};
