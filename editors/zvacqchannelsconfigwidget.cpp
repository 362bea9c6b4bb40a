#include "editors/zvacqchannelsconfigwidget.h"

ZvAcqChannelsConfigWidget::ZvAcqChannelsConfigWidget(QWidget *parent)
    : HLBaseConfigWidget(parent)
{
}
