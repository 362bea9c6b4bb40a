/*
 * Copies an announcement's host, instance name and port; an invalid interface keeps the earlier
 * one, and the subclass's TXT parsing runs last.
 */
#include "discovery/netautodiscoveryrecordinfo.h"

#include "discovery/mdnsservice.h"

namespace XwMeas {

void NetAutodiscoveryRecordInfo::update(const Mdns::Service &service, const QNetworkInterface &netIface)
{
    m_hostName = QString::fromUtf8(service.hostname());
    m_instanceName = QString::fromUtf8(service.name());
    m_port = service.port();
    if (netIface.isValid())
        m_netInterface = netIface;
    parseAttributes(service.attributes());
}

} // namespace XwMeas
