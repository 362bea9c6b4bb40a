#include "discovery/netautodiscoveryserver.h"

namespace XwMeas {

NetAutodiscoveryServer::NetAutodiscoveryServer(QObject *parent)
    : QObject(parent)
{
}

void NetAutodiscoveryServer::addServiceType(const NetAutodiscoveryServiceType *type)
{
    if (type && !m_types.contains(type))
        m_types.append(type);
}

void NetAutodiscoveryServer::restart()
{
    m_stopped = false;
}

void NetAutodiscoveryServer::stop()
{
    m_stopped = true;
    emit serverStopped();
}

} // namespace XwMeas
