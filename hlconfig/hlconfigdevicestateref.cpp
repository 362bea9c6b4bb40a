/*
 * Holds one published connection state of a module with its reference, error and live module. It
 * also turns a connection state number into display text, translated in the HLConfigDeviceStateRef
 * context, or into a fixed id.
 */
#include "hlconfig/hlconfigdevicestateref.h"

#include <QCoreApplication>

HLConfigDeviceStateRef::HLConfigDeviceStateRef(XwMeas::DeviceRef *ref, const XwError &error, int conState,
                                               const QSharedPointer<XwMeas::Device> &device)
    : m_ref(ref)
    , m_error(error)
    , m_conState(conState)
    , m_device(device)
{
}

QString HLConfigDeviceStateRef::conStateText(int conState)
{
    switch (conState) {
    case Connecting:
        return QCoreApplication::translate("HLConfigDeviceStateRef", "Connection...");
    case Connected:
        return QCoreApplication::translate("HLConfigDeviceStateRef", "Connected");
    case Error:
        return QCoreApplication::translate("HLConfigDeviceStateRef", "Error");
    // NoConnection and any value outside the enum, such as 0, fall here.
    default:
        return QCoreApplication::translate("HLConfigDeviceStateRef", "No Connection");
    }
}

QString HLConfigDeviceStateRef::conStateId(int conState)
{
    switch (conState) {
    case Connecting:
        return QStringLiteral("connecting");
    case Connected:
        return QStringLiteral("connected");
    case Error:
        return QStringLiteral("error");
    // NoConnection and any value outside the enum, such as 0, fall here.
    default:
        return QStringLiteral("no-connection");
    }
}
