#include "editors/zvdinchannelsconfigwidget.h"

ZvDinChannelsConfigWidget::ZvDinChannelsConfigWidget(QWidget *parent)
    : HLBaseConfigWidget(parent)
{
}
