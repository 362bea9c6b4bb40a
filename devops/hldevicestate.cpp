/*
 * Builds device states. The constructor stores a reference that the state owns. The two factories
 * differ only in where that reference comes from: one is made fresh by the live device, the other
 * is a clone of a given reference and comes with no device.
 */
#include "devops/hldevicestate.h"

HLDeviceState::HLDeviceState(XwMeas::DeviceRef *ref, const QSharedPointer<XwMeas::Device> &device,
                             const XwError &error, int conState)
    : m_ref(ref)
    , m_device(device)
    , m_error(error)
    , m_conState(conState)
{
}

HLDeviceState::~HLDeviceState() = default;

QSharedPointer<HLDeviceState> HLDeviceState::fromDevice(const QSharedPointer<XwMeas::Device> &device,
                                                        const XwError &error, int conState)
{
    // The device must not be null, because createRef() is called on it before the state exists.
    return QSharedPointer<HLDeviceState>::create(device->createRef(), device, error, conState);
}

QSharedPointer<HLDeviceState> HLDeviceState::fromRef(const XwMeas::DeviceRef &ref, const XwError &error,
                                                     int conState)
{
    // The null device stored here is what device() returns for a state that found nothing.
    return QSharedPointer<HLDeviceState>::create(ref.clone(), QSharedPointer<XwMeas::Device>(), error, conState);
}
