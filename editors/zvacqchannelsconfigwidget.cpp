#include "editors/zvacqchannelsconfigwidget.h"

#include "editors/zvdevicefilterselection.h"
#include "hlconfig/hlconfig.h"

ZvAcqChannelsConfigWidget::ZvAcqChannelsConfigWidget(QWidget *parent)
    : QWidget(parent)
{
}

void ZvAcqChannelsConfigWidget::setConfig(HLConfig *config, ZvDeviceFilterSelection *selection)
{
    m_config = config;
    m_selection = selection;
}
