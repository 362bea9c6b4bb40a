#pragma once

#include <QHostAddress>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>

#include <memory>

class QNetworkInterface;

namespace Mdns {
class Service;
}

namespace XwMeas {

class NetAutodiscoveryRecordInfo;
class NetAutodiscoveryServiceType;

// One announced service, kept current while its announcement lasts. It lives
// in the discovery thread; readers in other threads hold the record's lock
// (lockInfo/unlockInfo) while they read its information.
class NetAutodiscoveryRecord : public QObject
{
    Q_OBJECT

public:
    // Takes ownership of `info`; the instance name is the information's.
    NetAutodiscoveryRecord(const NetAutodiscoveryServiceType *type, NetAutodiscoveryRecordInfo *info,
                           QObject *parent = nullptr);
    ~NetAutodiscoveryRecord() override;

    QString instanceName() const { return m_instanceName; }
    const NetAutodiscoveryServiceType *serviceType() const { return m_type; }

    // The information with the record's lock held; unlockInfo() releases it.
    NetAutodiscoveryRecordInfo *lockInfo();
    void unlockInfo();
    // A copy taken under the lock; the caller owns it.
    NetAutodiscoveryRecordInfo *infoCopy() const;

    // Applies a new announcement of the service under the lock, then emits
    // dataChanged().
    void update(const Mdns::Service &service, const QNetworkInterface &netIface);

    // The host-name lookup that feeds updateHostAddress(); it is deleted with
    // the record.
    void setHostResolver(QObject *resolver);
    QObject *hostResolver() const { return m_resolver.data(); }

Q_SIGNALS:
    void dataChanged();
    void hostAddressChanged();

public Q_SLOTS:
    // Only IPv4 addresses are taken: the modules speak Modbus TCP over IPv4.
    void updateHostAddress(const QHostAddress &addr);

private:
    mutable QMutex m_lock;
    const QString m_instanceName;
    const NetAutodiscoveryServiceType *m_type;
    std::unique_ptr<NetAutodiscoveryRecordInfo> m_info;
    QPointer<QObject> m_resolver;
};

} // namespace XwMeas

Q_DECLARE_METATYPE(QSharedPointer<XwMeas::NetAutodiscoveryRecord>)
