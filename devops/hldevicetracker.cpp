#include "devops/hldevicetracker.h"

#include "devops/hltsanhandover.h"

#include <QMutexLocker>

#include <utility>

HLDeviceTracker::HLDeviceTracker(const XwMeas::DeviceRef &ref, QObject *parent)
    : QObject(parent)
    , m_ref(ref.clone())
{
    // Made by a client and handed to the monitor's thread by a queued
    // request; the shared pointer's counts are set before this runs.
    hlTsanHandOver(this);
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
