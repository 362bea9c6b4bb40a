/*
 * Declares a device reference that names a module by a fixed IP address and a connection timeout.
 * Like the other references, it is copied through clone, compared with sameRef, and stored and
 * restored through save and load. It reports that announcements do not resolve it, so a resolver
 * that honours resolvedByAnnouncement handles it together with the configured addresses.
 */
#pragma once

#include <QHostAddress>
#include <QCoreApplication>

#include "modlink/deviceref.h"

namespace XwMeas {

class ZvNetAutodiscoveryRecordInfo;

// A module found at a configured IP address (always on Modbus port 502).
class ZvDeviceRefIpAddr : public DeviceRef
{
    Q_DECLARE_TR_FUNCTIONS(XwMeas::ZvDeviceRefIpAddr)

public:
    // Ethernet, named by ipAddr, unknown module type, default timeout.
    ZvDeviceRefIpAddr();
    // Explicit, so a bare QHostAddress never silently turns into a device reference.
    explicit ZvDeviceRefIpAddr(const QHostAddress &address, quint32 conTimeoutMs = defaultConnectionTimeout());
    ZvDeviceRefIpAddr(const DeviceInfo &info, const QHostAddress &address, quint32 conTimeoutMs = defaultConnectionTimeout());

    // Used as a default argument and as the member initializer, so it must be constexpr; the value
    // is in milliseconds (3000 ms).
    static constexpr quint32 defaultConnectionTimeout() { return 3000; }

    ZvDeviceRefIpAddr *clone() const override;
    int matchDevice(const Device *device) const override;
    bool sameRef(const DeviceRef &other) const override;
    // False keeps this reference in the configured-address pass of the resolver, which skips
    // references that answer true.
    bool resolvedByAnnouncement() const override { return false; }
    // The resolver compares against this exact string before treating a reference as an address
    // reference.
    QString refType() const override { return QStringLiteral("zv_ipaddr"); }
    void save(QJsonObject &json) const override;
    void load(const QJsonObject &json, XwError &err) override;
    QString displayText() const override;
    QString key() const override;

    QHostAddress address() const { return m_address; }
    void setAddress(const QHostAddress &value) { m_address = value; }
    quint32 conTimeout() const { return m_conTimeout; }
    void setConTimeout(quint32 ms) { m_conTimeout = ms; }

private:
    QHostAddress m_address;
    // Kept when a constructor does not set it, including the default constructor.
    quint32 m_conTimeout = defaultConnectionTimeout();
};

} // namespace XwMeas
