#pragma once

#include "editors/zvacqchannelsconfigviewwidget.h"

// The table "Phase Trigger": the settings of the channels that have a phase
// trigger.
class ZvAcqChannelsConfigPhaseTriggerViewWidget : public ZvAcqChannelsConfigViewWidget
{
    Q_OBJECT
public:
    explicit ZvAcqChannelsConfigPhaseTriggerViewWidget(QWidget *parent = nullptr);
};
