#pragma once

#include "editors/zvmeasconfigviewwidget.h"

// The "General" page of the "Measurements" tab.
class ZvMeasConfigGeneralViewWidget : public ZvMeasConfigViewWidget
{
    Q_OBJECT
public:
    explicit ZvMeasConfigGeneralViewWidget(QWidget *parent = nullptr);
};
