#pragma once

#include <QMutex>
#include <QObject>
#include <QSharedPointer>

#include <memory>

#include "modlink/device.h"
#include "modlink/deviceref.h"
#include "xwmeas/xwerror.h"

// A client's standing request to the device monitor for the device its
// reference names. Always owned through a std::shared_ptr; the client keeps
// one share, the monitor another while it serves the tracker. The tracker
// lives in the client's thread; its signals are the whole protocol between
// monitor and client, and only the monitor's thread gives it a device or
// takes one away.
class HLDeviceTracker : public QObject
{
    Q_OBJECT

public:
    explicit HLDeviceTracker(const XwMeas::DeviceRef &ref, QObject *parent = nullptr);
    ~HLDeviceTracker() override;

    const XwMeas::DeviceRef &ref() const { return *m_ref; }
    // Null while the tracker waits.
    QSharedPointer<XwMeas::Device> device() const;

    // Monitor side. Stores the device and emits deviceConnected when it is
    // not null.
    void setDevice(const QSharedPointer<XwMeas::Device> &device);
    // Clears the device without a signal and returns what was held.
    QSharedPointer<XwMeas::Device> takeDevice();

Q_SIGNALS:
    // Client: stop serving me.
    void deviceStopTrackRequest();
    // Monitor: the tracker has been dropped.
    void deviceTrackStopped();
    // Client: the device given to me failed; take it back.
    void deviceErrorOccured(XwError err);
    // Monitor: a device that may be mine is being opened now.
    void deviceOpenStarted();
    // Monitor: a device matching the reference failed to open.
    void deviceOpenErrorOccured(QSharedPointer<XwMeas::Device> device, XwError err);
    // Monitor: here is the opened device.
    void deviceConnected(QSharedPointer<XwMeas::Device> device);
    // Monitor: the device has vanished from the resolvers.
    void deviceDisconnected(QSharedPointer<XwMeas::Device> device);
    // Monitor: it is shutting down.
    void devicesMonitorStopped();

private:
    const std::unique_ptr<XwMeas::DeviceRef> m_ref;
    mutable QMutex m_lock;
    QSharedPointer<XwMeas::Device> m_device;
};

Q_DECLARE_METATYPE(std::shared_ptr<HLDeviceTracker>)
