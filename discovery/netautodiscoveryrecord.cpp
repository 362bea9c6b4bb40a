/*
 * Holds one service's information behind a mutex. update() and updateHostAddress() change it under
 * the lock and emit only after releasing it, so a slot may call lockInfo() without deadlocking.
 * Other threads read through lockInfo()/unlockInfo() or infoCopy(). The record also keeps the host
 * lookup and disposes of it with deleteLater().
 */
#include "discovery/netautodiscoveryrecord.h"

#include "discovery/netautodiscoveryrecordinfo.h"

namespace XwMeas {

NetAutodiscoveryRecord::NetAutodiscoveryRecord(const NetAutodiscoveryServiceType *type,
                                               NetAutodiscoveryRecordInfo *info, QObject *parent)
    : QObject(parent), m_instanceName(info->instanceName()), m_type(type), m_info(info)
{
}

NetAutodiscoveryRecord::~NetAutodiscoveryRecord()
{
    // The last holder may sit in another thread: the lookup goes the way of
    // its own thread's event loop.
    if (m_resolver)
        m_resolver->deleteLater();
}

NetAutodiscoveryRecordInfo *NetAutodiscoveryRecord::lockInfo()
{
    // Returns with the mutex held; each call needs unlockInfo() from the same thread.
    m_lock.lock();
    return m_info.get();
}

void NetAutodiscoveryRecord::unlockInfo()
{
    m_lock.unlock();
}

NetAutodiscoveryRecordInfo *NetAutodiscoveryRecord::infoCopy() const
{
    QMutexLocker locker(&m_lock);
    return m_info->clone();
}

void NetAutodiscoveryRecord::update(const Mdns::Service &service, const QNetworkInterface &netIface)
{
    {
        QMutexLocker locker(&m_lock);
        m_info->update(service, netIface);
    }
    emit dataChanged();
}

void NetAutodiscoveryRecord::setHostResolver(QObject *resolver)
{
    // Passing the current resolver again keeps it; anything else schedules the old one for
    // deletion.
    if (m_resolver && m_resolver != resolver)
        m_resolver->deleteLater();
    m_resolver = resolver;
}

void NetAutodiscoveryRecord::updateHostAddress(const QHostAddress &addr)
{
    if (addr.protocol() != QAbstractSocket::IPv4Protocol)
        return;
    {
        QMutexLocker locker(&m_lock);
        if (m_info->hostAddress() == addr)
            return;
        m_info->setHostAddress(addr);
    }
    emit hostAddressChanged();
    emit dataChanged();
}

} // namespace XwMeas
