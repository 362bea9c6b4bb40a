#pragma once

#include <QMetaType>

#include <optional>

namespace XwMeas {
class ZvSetpointConditionType;
class ZvSetpointConfig;
}

// What the setpoint dialog changed: only the fields the person altered are
// set, so accepting an untouched dialog writes nothing.
struct ZvMeasConfigSetpointChange
{
    const XwMeas::ZvSetpointConditionType *condition = nullptr;
    std::optional<double> upperValue;
    std::optional<double> upperHysteresis;
    std::optional<double> underValue;
    std::optional<double> underHysteresis;

    bool isEmpty() const
    {
        return !condition && !upperValue && !upperHysteresis && !underValue && !underHysteresis;
    }
    // Condition, upper value and hysteresis, under value and hysteresis, in
    // that order.
    void applyTo(XwMeas::ZvSetpointConfig *setpoint) const;
};

Q_DECLARE_METATYPE(ZvMeasConfigSetpointChange)
