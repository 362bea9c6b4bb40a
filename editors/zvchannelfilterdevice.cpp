/*
 * Filters channels by module and can track a ZvDeviceFilterSelection. follow connects to the
 * selection's change signal. selectDevice stores the module and calls setModified only when the
 * module really differs from the one held.
 */
#include "editors/zvchannelfilterdevice.h"

#include "editors/zvdevicefilterselection.h"
#include "hlconfig/hlconfigdevicechannel.h"

ZvChannelFilterDevice::ZvChannelFilterDevice(QObject *parent)
    : HLConfigChannelsFilter(parent)
{
}

bool ZvChannelFilterDevice::accept(const HLConfigChannel *channel) const
{
    const auto *deviceChannel = qobject_cast<const HLConfigDeviceChannel *>(channel);
    return deviceChannel && (!m_device || deviceChannel->device() == m_device);
}

void ZvChannelFilterDevice::follow(ZvDeviceFilterSelection *selection)
{
    if (m_selection == selection)
        return;
    // The old selection's connections are dropped first, so it cannot go on driving this filter.
    if (m_selection)
        disconnect(m_selection, nullptr, this, nullptr);
    m_selection = selection;
    if (selection) {
        connect(selection, &ZvDeviceFilterSelection::deviceSelectionChanged, this,
                &ZvChannelFilterDevice::selectDevice);
    }
    // Applied at once, so the filter matches the selection without waiting for its next change.
    // Null, as with no selection, lets every module's channels through.
    selectDevice(selection ? selection->device() : nullptr);
}

void ZvChannelFilterDevice::selectDevice(HLConfigDevice *dev)
{
    if (m_device == dev)
        return;
    m_device = dev;
    setModified();
}
