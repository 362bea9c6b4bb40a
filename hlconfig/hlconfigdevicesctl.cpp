#include "hlconfig/hlconfigdevicesctl.h"

#include "hlconfig/hlconfigdevice.h"

HLConfigDevicesCtl::HLConfigDevicesCtl(QObject *parent)
    : QObject(parent)
{
}

HLConfigDevice *HLConfigDevicesCtl::findByInstanceText(const QString &text) const
{
    for (HLConfigDevice *d : m_devices) {
        if (d->instanceText() == text)
            return d;
    }
    return nullptr;
}

void HLConfigDevicesCtl::addDevice(HLConfigDevice *device, XwError &err)
{
    if (err.isError() || !device || m_devices.contains(device))
        return;
    device->setParent(this);
    m_devices.append(device);
    emit deviceAppend(device);
}

void HLConfigDevicesCtl::removeDevice(HLConfigDevice *device, XwError &err)
{
    if (err.isError() || !m_devices.contains(device))
        return;
    emit deviceAboutToRemove(device);
    m_devices.removeOne(device);
    emit deviceRemoved(device);
    // Receivers of the removal may still read the entry until the loop runs.
    device->deleteLater();
}

void HLConfigDevicesCtl::clear()
{
    XwError err;
    while (!m_devices.isEmpty())
        removeDevice(m_devices.last(), err);
}
