/*
 * Builds the General page by handing the shared measurement view a model with the general columns.
 */
#include "editors/zvmeasconfiggeneralviewwidget.h"

#include "editors/zvmeasconfiggeneralmodel.h"

ZvMeasConfigGeneralViewWidget::ZvMeasConfigGeneralViewWidget(QWidget *parent)
    : ZvMeasConfigViewWidget(parent)
{
    setModel(new ZvMeasConfigGeneralModel(this));
}
