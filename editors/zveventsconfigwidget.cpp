#include "editors/zveventsconfigwidget.h"

ZvEventsConfigWidget::ZvEventsConfigWidget(QWidget *parent)
    : HLBaseConfigWidget(parent)
{
}
