#pragma once

#include "editors/zvmeasconfigviewwidget.h"

// The "Setpoints" page of the "Measurements" tab.
class ZvMeasConfigSetpointsViewWidget : public ZvMeasConfigViewWidget
{
    Q_OBJECT
public:
    explicit ZvMeasConfigSetpointsViewWidget(QWidget *parent = nullptr);
};
