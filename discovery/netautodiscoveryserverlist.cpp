/*
 * Holds the shared discovery servers and passes restart and stop on to each of them as signals, so
 * a server running in another thread handles them there. records() first copies the list under the
 * lock, then asks each server for its records, so no server's lock is taken while this list's lock
 * is held.
 */
#include "discovery/netautodiscoveryserverlist.h"

#include "discovery/netautodiscoveryserver.h"

namespace XwMeas {

NetAutodiscoveryServerList::NetAutodiscoveryServerList() = default;

NetAutodiscoveryServerList *NetAutodiscoveryServerList::instance()
{
    static NetAutodiscoveryServerList *list = new NetAutodiscoveryServerList;
    return list;
}

void NetAutodiscoveryServerList::addServer(QSharedPointer<NetAutodiscoveryServer> server)
{
    if (!server)
        return;
    {
        QMutexLocker locker(&m_lock);
        // A server added twice would have its slots connected twice and would restart or stop
        // twice for each request.
        if (m_servers.contains(server))
            return;
        m_servers.append(server);
    }
    connect(this, &NetAutodiscoveryServerList::restartRequested, server.data(), &NetAutodiscoveryServer::restart);
    connect(this, &NetAutodiscoveryServerList::stopRequested, server.data(), &NetAutodiscoveryServer::stop);
}

QList<QSharedPointer<NetAutodiscoveryServer>> NetAutodiscoveryServerList::servers() const
{
    QMutexLocker locker(&m_lock);
    return m_servers;
}

QList<QSharedPointer<NetAutodiscoveryRecord>> NetAutodiscoveryServerList::records() const
{
    QList<QSharedPointer<NetAutodiscoveryRecord>> out;
    for (const auto &server : servers())
        out += server->records();
    return out;
}

void NetAutodiscoveryServerList::restart()
{
    emit restartRequested();
}

void NetAutodiscoveryServerList::stop()
{
    emit stopRequested();
}

} // namespace XwMeas
