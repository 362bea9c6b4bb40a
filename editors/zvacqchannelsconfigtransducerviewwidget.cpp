/*
 * Gives the shared channel table view the transducer model, parented to this widget.
 */
#include "editors/zvacqchannelsconfigtransducerviewwidget.h"

#include "editors/zvacqchannelsconfigtransducermodel.h"

ZvAcqChannelsConfigTransducerViewWidget::ZvAcqChannelsConfigTransducerViewWidget(QWidget *parent)
    : ZvAcqChannelsConfigViewWidget(parent)
{
    setModel(new ZvAcqChannelsConfigTransducerModel(this));
}
