#include "editors/zvdinchannelsconfigwidget.h"

#include "editors/zvdevicefilterselection.h"
#include "hlconfig/hlconfig.h"

ZvDinChannelsConfigWidget::ZvDinChannelsConfigWidget(QWidget *parent)
    : QWidget(parent)
{
}

void ZvDinChannelsConfigWidget::setConfig(HLConfig *config, ZvDeviceFilterSelection *selection)
{
    m_config = config;
    m_selection = selection;
}
