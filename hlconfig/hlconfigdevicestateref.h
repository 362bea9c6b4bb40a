#pragma once

#include <QMetaType>
#include <QSharedPointer>

#include <memory>

#include "modlink/device.h"
#include "modlink/deviceref.h"
#include "xwmeas/xwerror.h"

// The live state of a configured module as the connection polling last
// published it. Made by the poll task in its thread and handed to the entry
// through a queued signal; immutable from then on, so every thread may read it.
class HLConfigDeviceStateRef
{
public:
    // The connection states a module goes through.
    enum ConState { NoConnection = 1, Connecting = 2, Connected = 3, Error = 4 };

    // Takes `ref` (null allowed).
    HLConfigDeviceStateRef(XwMeas::DeviceRef *ref, const XwError &error, int conState,
                           const QSharedPointer<XwMeas::Device> &device);
    virtual ~HLConfigDeviceStateRef() = default;

    const XwMeas::DeviceRef *ref() const { return m_ref.get(); }
    XwError error() const { return m_error; }
    int conState() const { return m_conState; }
    // The live module while connected.
    QSharedPointer<XwMeas::Device> device() const { return m_device; }

    // "No Connection", "Connection...", "Connected", "Error".
    static QString conStateText(int conState);
    // The id zvctl prints: "no-connection", "connecting", "connected", "error".
    static QString conStateId(int conState);

private:
    std::unique_ptr<XwMeas::DeviceRef> m_ref;
    XwError m_error;
    int m_conState;
    QSharedPointer<XwMeas::Device> m_device;
};

Q_DECLARE_METATYPE(QSharedPointer<HLConfigDeviceStateRef>)
