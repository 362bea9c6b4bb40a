/*
 * Turns browsed mDNS services into shared NetAutodiscoveryRecords: one Server and Cache serve a
 * Browser per registered type and a host Resolver per record. Browser signals create, update or
 * remove entries of m_records and emit recordAppend or recordRemoved. m_lock guards m_records and
 * m_browsers for other threads and is not held while a signal is emitted or a browser is called.
 */
#include "discovery/netautodiscoveryserver.h"

#include "discovery/mdnsbrowser.h"
#include "discovery/mdnscache.h"
#include "discovery/mdnsrecord.h"
#include "discovery/mdnsresolver.h"
#include "discovery/mdnsserver.h"
#include "discovery/mdnsservice.h"
#include "discovery/netautodiscoveryrecordinfo.h"
#include "discovery/netautodiscoveryservicetype.h"

namespace XwMeas {

namespace {
constexpr int InterfaceCheckMs = 5000;
}

NetAutodiscoveryServer::NetAutodiscoveryServer(QObject *parent, const XwMeas::Clock *clock)
    : QObject(parent), m_clock(clock), m_mdns(new Mdns::Server(this)), m_cache(new Mdns::Cache(this, clock))
{
    // Registered so that records can travel in queued signals to other threads.
    qRegisterMetaType<QSharedPointer<XwMeas::NetAutodiscoveryRecord>>();
    m_mdns->setCheckInterval(InterfaceCheckMs);
}

NetAutodiscoveryServer::~NetAutodiscoveryServer() = default;

void NetAutodiscoveryServer::addServiceType(const NetAutodiscoveryServiceType *type)
{
    // Null types and types already registered, compared by pointer, are ignored.
    if (!type)
        return;
    {
        QMutexLocker locker(&m_lock);
        for (const auto &pair : std::as_const(m_browsers)) {
            if (pair.first == type)
                return;
        }
    }
    auto *browser = new Mdns::Browser(m_mdns, type->fullServiceType().toUtf8(), m_cache, this, m_clock);
    connect(browser, &Mdns::Browser::serviceAdded, this, &NetAutodiscoveryServer::onServiceAdded);
    connect(browser, &Mdns::Browser::serviceUpdated, this, &NetAutodiscoveryServer::onServiceUpdated);
    connect(browser, &Mdns::Browser::serviceRemoved, this, &NetAutodiscoveryServer::onServiceRemoved);
    // A browser added while stopped is stopped at once and waits for restart().
    if (m_stopped.load())
        browser->stop();
    QMutexLocker locker(&m_lock);
    m_browsers.append({type, browser});
}

QList<const NetAutodiscoveryServiceType *> NetAutodiscoveryServer::serviceTypes() const
{
    QMutexLocker locker(&m_lock);
    QList<const NetAutodiscoveryServiceType *> out;
    for (const auto &pair : m_browsers)
        out.append(pair.first);
    return out;
}

QList<QSharedPointer<NetAutodiscoveryRecord>> NetAutodiscoveryServer::records() const
{
    QMutexLocker locker(&m_lock);
    return m_records;
}

QStringList NetAutodiscoveryServer::interfaceNames() const
{
    return m_mdns->interfaceNames();
}

void NetAutodiscoveryServer::setInterfaceNames(const QStringList &names)
{
    m_mdns->setInterfaceNames(names);
}

void NetAutodiscoveryServer::restart()
{
    // exchange() clears the flag and returns its old value, so the server is started only after a
    // stop().
    if (m_stopped.exchange(false))
        m_mdns->start();
    // Browsers are collected under the lock and restarted without it, since their removal reports
    // reach slots that take m_lock.
    QList<Mdns::Browser *> browsers;
    {
        QMutexLocker locker(&m_lock);
        for (const auto &pair : std::as_const(m_browsers))
            browsers.append(pair.second);
    }
    // Each browser reports what it knew as removed, which removes the records.
    for (Mdns::Browser *browser : std::as_const(browsers))
        browser->restart();
    // A record the browsers no longer knew (none should be left) goes too.
    const auto left = records();
    // records() returns a copy, so removing from m_records does not disturb the loop.
    for (const auto &rec : left) {
        emit recordRemoved(rec);
        QMutexLocker locker(&m_lock);
        m_records.removeAll(rec);
    }
}

void NetAutodiscoveryServer::stop()
{
    // Set first, so a type added meanwhile gets a stopped browser.
    m_stopped = true;
    QList<Mdns::Browser *> browsers;
    {
        QMutexLocker locker(&m_lock);
        for (const auto &pair : std::as_const(m_browsers))
            browsers.append(pair.second);
    }
    for (Mdns::Browser *browser : std::as_const(browsers))
        browser->stop();
    m_cache->stop();
    m_mdns->stop();
    emit serverStopped();
}

const NetAutodiscoveryServiceType *NetAutodiscoveryServer::typeOf(const Mdns::Service &service) const
{
    QMutexLocker locker(&m_lock);
    for (const auto &pair : m_browsers) {
        // Returns the first registered type with a matching name; when there is none, the result
        // is null and the service is ignored.
        if (Mdns::sameName(pair.first->fullServiceType().toUtf8(), service.type()))
            return pair.first;
    }
    return nullptr;
}

QSharedPointer<NetAutodiscoveryRecord> NetAutodiscoveryServer::find(const Mdns::Service &service) const
{
    const QString name = QString::fromUtf8(service.name());
    QMutexLocker locker(&m_lock);
    for (const auto &rec : m_records) {
        // An instance is known by its name and type together; its host or port may change.
        if (rec->instanceName() == name
            && Mdns::sameName(rec->serviceType()->fullServiceType().toUtf8(), service.type()))
            return rec;
    }
    return {};
}

void NetAutodiscoveryServer::onServiceAdded(const Mdns::Service &service, const QNetworkInterface &netIface)
{
    const NetAutodiscoveryServiceType *type = typeOf(service);
    if (!type)
        return;
    // The browser reports an instance once; one seen again after a removal
    // that never reached us replaces its old record.
    if (const auto old = find(service)) {
        emit recordRemoved(old);
        QMutexLocker locker(&m_lock);
        m_records.removeAll(old);
    }
    // The type creates the information subclass; the record takes ownership of it, and the shared
    // pointer owns the record.
    NetAutodiscoveryRecordInfo *info = type->createRecordInfo();
    info->update(service, netIface);
    QSharedPointer<NetAutodiscoveryRecord> rec(new NetAutodiscoveryRecord(type, info));
    {
        QMutexLocker locker(&m_lock);
        m_records.append(rec);
    }
    emit recordAppend(rec);

    // One resolver per record, a child of this server: it feeds updateHostAddress and is deleted
    // on serverStopped or when the record drops it.
    auto *resolver = new Mdns::Resolver(m_mdns, service.hostname(), m_cache, this);
    connect(resolver, &Mdns::Resolver::resolved, rec.data(), &NetAutodiscoveryRecord::updateHostAddress);
    connect(this, &NetAutodiscoveryServer::serverStopped, resolver, &QObject::deleteLater);
    rec->setHostResolver(resolver);
}

void NetAutodiscoveryServer::onServiceUpdated(const Mdns::Service &service, const QNetworkInterface &netIface)
{
    const auto rec = find(service);
    if (!rec)
        return;
    rec->update(service, netIface);
}

void NetAutodiscoveryServer::onServiceRemoved(const Mdns::Service &service)
{
    const auto rec = find(service);
    if (!rec)
        return;
    // Signalled while the record is still in records().
    emit recordRemoved(rec);
    {
        QMutexLocker locker(&m_lock);
        m_records.removeAll(rec);
    }
    // Nobody asks for the host of a service that is gone.
    rec->setHostResolver(nullptr);
}

} // namespace XwMeas
