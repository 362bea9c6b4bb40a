/*
 * Holds the chosen module and emits deviceSelectionChanged only when a different one is set, so a
 * listener that sets the same device back does not loop.
 */
#include "editors/zvdevicefilterselection.h"

#include "hlconfig/hlconfigdevice.h"

ZvDeviceFilterSelection::ZvDeviceFilterSelection(QObject *parent)
    : QObject(parent)
{
}

void ZvDeviceFilterSelection::setDevice(HLConfigDevice *devCfg)
{
    if (m_device == devCfg)
        return;
    m_device = devCfg;
    emit deviceSelectionChanged(devCfg);
}
