#include "editors/zvmeasconfigwidget.h"

ZvMeasConfigWidget::ZvMeasConfigWidget(QWidget *parent)
    : HLBaseConfigWidget(parent)
{
}
