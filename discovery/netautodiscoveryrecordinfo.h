#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QNetworkInterface>
#include <QString>

namespace Mdns {
class Service;
}

namespace XwMeas {

class NetAutodiscoveryServiceType;

// What one announcement says: where the service runs and, in subclasses,
// the attributes of its TXT record. A value; copies are independent.
class NetAutodiscoveryRecordInfo
{
public:
    virtual ~NetAutodiscoveryRecordInfo() = default;
    virtual NetAutodiscoveryRecordInfo *clone() const = 0;
    // The singleton this information belongs to.
    virtual const NetAutodiscoveryServiceType *serviceType() const = 0;
    // The TXT attributes, in key order; keys absent leave their fields alone.
    virtual void parseAttributes(const QMap<QByteArray, QByteArray> &attributes) = 0;

    // Host name, instance name and port from the service; the interface only
    // when a valid one is given; then the TXT attributes.
    void update(const Mdns::Service &service, const QNetworkInterface &netIface);

    QString hostName() const { return m_hostName; }
    void setHostName(const QString &name) { m_hostName = name; }
    QString instanceName() const { return m_instanceName; }
    void setInstanceName(const QString &name) { m_instanceName = name; }
    // Null until the host name is resolved to an IPv4 address.
    QHostAddress hostAddress() const { return m_hostAddress; }
    void setHostAddress(const QHostAddress &address) { m_hostAddress = address; }
    quint16 port() const { return m_port; }
    void setPort(quint16 port) { m_port = port; }
    // The local interface the service was seen on (invalid when not known).
    QNetworkInterface netInterface() const { return m_netInterface; }
    void setNetInterface(const QNetworkInterface &iface) { m_netInterface = iface; }

protected:
    NetAutodiscoveryRecordInfo() = default;
    NetAutodiscoveryRecordInfo(const NetAutodiscoveryRecordInfo &) = default;
    NetAutodiscoveryRecordInfo &operator=(const NetAutodiscoveryRecordInfo &) = default;

private:
    QString m_hostName;
    QString m_instanceName;
    QHostAddress m_hostAddress;
    quint16 m_port = 0;
    QNetworkInterface m_netInterface;
};

} // namespace XwMeas
