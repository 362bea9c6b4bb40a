/*
 * Removes a device found by its reference. The constructor snapshots the device and all its
 * descendants, each as a descriptor with its saved JSON, parents before children, together with
 * the top-level position. Revert rebuilds the devices from those snapshots in that order.
 */
#include "hlconfig/hldevicesconfigopremovedevice.h"

#include <QCoreApplication>

#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hlerrors.h"
#include "modlink/deviceref.h"

HLDevicesConfigOpRemoveDevice::HLDevicesConfigOpRemoveDevice(const HLConfigDevice *device)
    : HLDeviceConfigOp(Descriptor::fromDevice(device))
{
    // Only a top-level device that belongs to a document gets a position; a child or a detached
    // device keeps -1.
    if (!device->parentDevice() && device->config())
        m_position = int(device->config()->devicesCtl()->devices().indexOf(const_cast<HLConfigDevice *>(device)));
    snapshot(device);
}

void HLDevicesConfigOpRemoveDevice::snapshot(const HLConfigDevice *device)
{
    // Tree order, so that each parent is back before its children.
    QJsonObject json;
    device->save(json);
    m_snapshot.append({Descriptor::fromDevice(device), json});
    for (const HLConfigDevice *child : device->children())
        snapshot(child);
}

QString HLDevicesConfigOpRemoveDevice::text() const
{
    return QCoreApplication::translate("HLDevicesConfigOp", "Remove device '%1'").arg(m_desc.text());
}

void HLDevicesConfigOpRemoveDevice::apply(HLConfig *config, XwError &err)
{
    HLConfigDevice *device = config->devicesCtl()->findDevice(*m_desc.ref);
    if (!device) {
        err.add(HLErrors::error(HLErrors::DeviceNotFound));
        return;
    }
    config->devicesCtl()->removeDevice(device);
}

void HLDevicesConfigOpRemoveDevice::revert(HLConfig *config, XwError &err)
{
    HLConfigDevicesCtl *ctl = config->devicesCtl();
    HLConfigDevice *first = nullptr;
    for (const Snapshot &s : std::as_const(m_snapshot)) {
        auto *device = new HLConfigDevice(config, s.desc.plugin, s.desc.ref->clone());
        device->load(s.json, err);
        // Only the first snapshot, the removed device itself, goes back to its old place; each
        // descendant passes -1.
        ctl->addInternal(device, err, first ? -1 : m_position);
        if (err.isError())
            break;
        if (!first)
            first = device;
    }
    // If an add fails part-way through, the first rebuilt device is removed again; when the very
    // first add failed, first is still null and nothing is removed.
    if (err.isError() && first)
        ctl->removeDevice(first);
}
