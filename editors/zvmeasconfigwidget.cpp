#include "editors/zvmeasconfigwidget.h"

#include "editors/zvdevicefilterselection.h"
#include "hlconfig/hlconfig.h"

ZvMeasConfigWidget::ZvMeasConfigWidget(QWidget *parent)
    : QWidget(parent)
{
}

void ZvMeasConfigWidget::setConfig(HLConfig *config, ZvDeviceFilterSelection *selection)
{
    m_config = config;
    m_selection = selection;
}
