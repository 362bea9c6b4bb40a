#pragma once

#include <QList>
#include <QMetaType>
#include <QSharedPointer>

#include <memory>

#include "modlink/device.h"
#include "modlink/deviceref.h"
#include "xwmeas/xwerror.h"

// What is known of one device at one moment: the reference that finds it,
// the live device (null when none was found), its error and, for polled
// modules, their connection state (1 to 4; the monitor always puts 0).
// Shared as QSharedPointer<HLDeviceState>; read-only once built.
class HLDeviceState
{
public:
    // Takes ownership of `ref`.
    HLDeviceState(XwMeas::DeviceRef *ref, const QSharedPointer<XwMeas::Device> &device, const XwError &error,
                  int conState = 0);
    ~HLDeviceState();

    HLDeviceState(const HLDeviceState &) = delete;
    HLDeviceState &operator=(const HLDeviceState &) = delete;

    // A state of `device` with a reference made from it.
    static QSharedPointer<HLDeviceState> fromDevice(const QSharedPointer<XwMeas::Device> &device,
                                                    const XwError &error, int conState = 0);
    // A state without a device, with a copy of `ref`.
    static QSharedPointer<HLDeviceState> fromRef(const XwMeas::DeviceRef &ref, const XwError &error,
                                                 int conState = 0);

    const XwMeas::DeviceRef *ref() const { return m_ref.get(); }
    QSharedPointer<XwMeas::Device> device() const { return m_device; }
    XwError error() const { return m_error; }
    int conState() const { return m_conState; }

private:
    std::unique_ptr<XwMeas::DeviceRef> m_ref;
    QSharedPointer<XwMeas::Device> m_device;
    XwError m_error;
    int m_conState;
};

Q_DECLARE_METATYPE(QSharedPointer<HLDeviceState>)
