/*
 * The first apply adds the device through the controller and records its saved JSON and top-level
 * position; later applies rebuild the device from that record, and revert removes whatever device
 * the descriptor's reference finds.
 */
#include "hlconfig/hldevicesconfigopadddevice.h"

#include <QCoreApplication>

#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hlerrors.h"
#include "modlink/deviceref.h"

QString HLDevicesConfigOpAddDevice::text() const
{
    return QCoreApplication::translate("HLDevicesConfigOp", "Add device '%1'").arg(m_desc.text());
}

void HLDevicesConfigOpAddDevice::apply(HLConfig *config, XwError &err)
{
    HLConfigDevicesCtl *ctl = config->devicesCtl();
    if (!m_recorded) {
        HLConfigDevice *device = ctl->addDevice(m_desc.plugin, *m_desc.ref, err);
        if (!device)
            return;
        m_recorded = true;
        // Saved after the controller added it, so the recorded JSON is the device as the document
        // then holds it.
        device->save(m_device);
        // A child device leaves m_position at -1.
        if (!device->parentDevice())
            m_position = int(ctl->devices().indexOf(device));
        return;
    }
    // On a redo, a device whose recorded JSON fails to load is deleted and never reaches the
    // controller.
    auto *device = new HLConfigDevice(config, m_desc.plugin, m_desc.ref->clone());
    device->load(m_device, err);
    if (err.isError()) {
        delete device;
        return;
    }
    ctl->addInternal(device, err, m_position);
}

void HLDevicesConfigOpAddDevice::revert(HLConfig *config, XwError &err)
{
    HLConfigDevice *device = config->devicesCtl()->findDevice(*m_desc.ref);
    if (!device) {
        err.add(HLErrors::error(HLErrors::DeviceNotFound));
        return;
    }
    config->devicesCtl()->removeDevice(device);
}
