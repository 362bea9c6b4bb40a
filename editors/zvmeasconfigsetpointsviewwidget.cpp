/*
 * Gives the shared measurement table the setpoints model, so this page shows the setpoint columns.
 */
#include "editors/zvmeasconfigsetpointsviewwidget.h"

#include "editors/zvmeasconfigsetpointsmodel.h"

ZvMeasConfigSetpointsViewWidget::ZvMeasConfigSetpointsViewWidget(QWidget *parent)
    : ZvMeasConfigViewWidget(parent)
{
    setModel(new ZvMeasConfigSetpointsModel(this));
}
