#include "editors/zveventsconfigwidget.h"

#include "editors/zvdevicefilterselection.h"
#include "hlconfig/hlconfig.h"

ZvEventsConfigWidget::ZvEventsConfigWidget(QWidget *parent)
    : QWidget(parent)
{
}

void ZvEventsConfigWidget::setConfig(HLConfig *config, ZvDeviceFilterSelection *selection)
{
    m_config = config;
    m_selection = selection;
}
