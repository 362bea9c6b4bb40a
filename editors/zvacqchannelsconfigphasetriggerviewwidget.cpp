/*
 * Gives the shared channel table view the phase-trigger model, parented to this widget.
 */
#include "editors/zvacqchannelsconfigphasetriggerviewwidget.h"

#include "editors/zvacqchannelsconfigphasetriggermodel.h"

ZvAcqChannelsConfigPhaseTriggerViewWidget::ZvAcqChannelsConfigPhaseTriggerViewWidget(QWidget *parent)
    : ZvAcqChannelsConfigViewWidget(parent)
{
    setModel(new ZvAcqChannelsConfigPhaseTriggerModel(this));
}
