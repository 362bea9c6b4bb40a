#pragma once

#include <QList>
#include <QMutex>
#include <QNetworkInterface>
#include <QObject>
#include <QPair>
#include <QSharedPointer>
#include <QStringList>

#include <atomic>

#include "discovery/netautodiscoveryrecord.h"
#include "xwmeas/xwclock.h"

namespace Mdns {
class Browser;
class Cache;
class Server;
class Service;
}

namespace XwMeas {

class NetAutodiscoveryServiceType;

// Keeps one record per announced service of its service types, current as
// announcements come, change and go. Made in one thread and usually moved
// into a worker thread with everything it owns; its slots then run there,
// while records() may be called from any thread.
class NetAutodiscoveryServer : public QObject
{
    Q_OBJECT

public:
    // The clock decides the ages of what was heard (the cache's and the
    // browsers'); a test may give one it moves itself.
    explicit NetAutodiscoveryServer(QObject *parent = nullptr, const XwMeas::Clock *clock = XwMeas::Clock::system());
    ~NetAutodiscoveryServer() override;

    // Browses the type from now on (before the server moves to its thread).
    void addServiceType(const NetAutodiscoveryServiceType *type);
    QList<const NetAutodiscoveryServiceType *> serviceTypes() const;

    // A copy of the record list, taken under the server's lock.
    QList<QSharedPointer<NetAutodiscoveryRecord>> records() const;

    bool isStopped() const { return m_stopped.load(); }
    QStringList interfaceNames() const;
    Mdns::Server *mdnsServer() const { return m_mdns; }

Q_SIGNALS:
    void serverStopped();
    void recordAppend(QSharedPointer<XwMeas::NetAutodiscoveryRecord> rec);
    void recordRemoved(QSharedPointer<XwMeas::NetAutodiscoveryRecord> rec);

public Q_SLOTS:
    // Forgets every record and asks the network again from the start.
    void restart();
    // Ends all traffic; the records stay as they were.
    void stop();
    // Names of the interfaces to use; empty means every suitable one.
    void setInterfaceNames(const QStringList &names);

    void onServiceAdded(const Mdns::Service &service, const QNetworkInterface &netIface);
    void onServiceUpdated(const Mdns::Service &service, const QNetworkInterface &netIface);
    void onServiceRemoved(const Mdns::Service &service);

private:
    const NetAutodiscoveryServiceType *typeOf(const Mdns::Service &service) const;
    QSharedPointer<NetAutodiscoveryRecord> find(const Mdns::Service &service) const;

    const XwMeas::Clock *m_clock;
    Mdns::Server *m_mdns;
    Mdns::Cache *m_cache;
    mutable QMutex m_lock;
    QList<QPair<const NetAutodiscoveryServiceType *, Mdns::Browser *>> m_browsers;
    QList<QSharedPointer<NetAutodiscoveryRecord>> m_records;
    std::atomic<bool> m_stopped{false};
};

} // namespace XwMeas
