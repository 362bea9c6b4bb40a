#pragma once

#include "editors/zvacqchannelsconfigviewwidget.h"

// The table "General": enabled flag, type and custom name of each channel.
class ZvAcqChannelsConfigGeneralViewWidget : public ZvAcqChannelsConfigViewWidget
{
    Q_OBJECT
public:
    explicit ZvAcqChannelsConfigGeneralViewWidget(QWidget *parent = nullptr);
};
