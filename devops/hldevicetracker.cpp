#include "devops/hldevicetracker.h"

#include <QMutexLocker>

#include <utility>

HLDeviceTracker::HLDeviceTracker(const XwMeas::DeviceRef &ref, QObject *parent)
    : QObject(parent)
    , m_ref(ref.clone())
{
}

HLDeviceTracker::~HLDeviceTracker() = default;

QSharedPointer<XwMeas::Device> HLDeviceTracker::device() const
{
    QMutexLocker locker(&m_lock);
    return m_device;
}

void HLDeviceTracker::setDevice(const QSharedPointer<XwMeas::Device> &device)
{
    {
        QMutexLocker locker(&m_lock);
        m_device = device;
    }
    if (device)
        Q_EMIT deviceConnected(device);
}

QSharedPointer<XwMeas::Device> HLDeviceTracker::takeDevice()
{
    QMutexLocker locker(&m_lock);
    return std::exchange(m_device, QSharedPointer<XwMeas::Device>());
}
