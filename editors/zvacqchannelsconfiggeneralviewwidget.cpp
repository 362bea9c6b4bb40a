/*
 * Table view of the General columns. Its model is parented to the widget, so it is deleted with
 * it.
 */
#include "editors/zvacqchannelsconfiggeneralviewwidget.h"

#include "editors/zvacqchannelsconfiggeneralmodel.h"

ZvAcqChannelsConfigGeneralViewWidget::ZvAcqChannelsConfigGeneralViewWidget(QWidget *parent)
    : ZvAcqChannelsConfigViewWidget(parent)
{
    setModel(new ZvAcqChannelsConfigGeneralModel(this));
}
