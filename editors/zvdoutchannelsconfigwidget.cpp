#include "editors/zvdoutchannelsconfigwidget.h"

#include "editors/zvdevicefilterselection.h"
#include "hlconfig/hlconfig.h"

ZvDoutChannelsConfigWidget::ZvDoutChannelsConfigWidget(QWidget *parent)
    : QWidget(parent)
{
}

void ZvDoutChannelsConfigWidget::setConfig(HLConfig *config, ZvDeviceFilterSelection *selection)
{
    m_config = config;
    m_selection = selection;
}
