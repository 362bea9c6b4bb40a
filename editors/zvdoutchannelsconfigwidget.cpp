#include "editors/zvdoutchannelsconfigwidget.h"

ZvDoutChannelsConfigWidget::ZvDoutChannelsConfigWidget(QWidget *parent)
    : HLBaseConfigWidget(parent)
{
}
