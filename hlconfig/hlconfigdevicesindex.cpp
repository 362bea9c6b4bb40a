/*
 * Keeps three multi-maps from reference key, place and custom name to devices. It also keeps the
 * entry each device was last indexed under, so a device can be taken out of all three maps even
 * after its key, place or name changed.
 */
#include "hlconfig/hlconfigdevicesindex.h"

#include "hlconfig/hlconfigdevice.h"
#include "modlink/zvdevicerefipaddr.h"
#include "modlink/zvdevicerefnetsvc.h"

std::optional<size_t> HLConfigDevicesIndex::placeOf(const XwMeas::DeviceRef &ref)
{
    // The place is the hash of the address or the service instance name. Equal addresses share a
    // place, and unrelated ones may share a hash too, which callers' confirmation sorts out.
    if (const auto *ip = dynamic_cast<const XwMeas::ZvDeviceRefIpAddr *>(&ref))
        return qHash(ip->address());
    if (const auto *net = dynamic_cast<const XwMeas::ZvDeviceRefNetSvc *>(&ref))
        return qHash(net->instanceName());
    return std::nullopt;
}

void HLConfigDevicesIndex::insert(HLConfigDevice *device)
{
    // Removing first lets insert also serve as an update.
    remove(device);
    Entry entry{device->refKey(), placeOf(*device->reference()), device->customName()};
    m_byKey.insert(entry.key, device);
    if (entry.place)
        m_byPlace.insert(*entry.place, device);
    if (!entry.name.isEmpty())
        m_byName.insert(entry.name, device);
    m_entries.insert(device, entry);
}

void HLConfigDevicesIndex::remove(const HLConfigDevice *device)
{
    const auto it = m_entries.constFind(device);
    if (it == m_entries.cend())
        return;
    auto *key = const_cast<HLConfigDevice *>(device);
    // Removes by the stored entry, not by the device's current values, which may already differ.
    m_byKey.remove(it->key, key);
    if (it->place)
        m_byPlace.remove(*it->place, key);
    if (!it->name.isEmpty())
        m_byName.remove(it->name, key);
    m_entries.erase(it);
}
