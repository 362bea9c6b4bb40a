#pragma once

#include "editors/zvacqchannelsconfigbasemodel.h"

// "Phase Trigger": the acquisition channels that currently have a phase
// trigger, with Module, Channel, Name, Events Per Revolution, Threshold,
// Hysteresis and Polarity. A type change moves a channel in or out.
class ZvAcqChannelsConfigPhaseTriggerModel : public ZvAcqChannelsConfigBaseModel
{
    Q_OBJECT
public:
    explicit ZvAcqChannelsConfigPhaseTriggerModel(QObject *parent = nullptr);
};
