/*
 * Builds an instance's DNS name from its escaped name and type.
 */
#include "discovery/mdnsservice.h"

#include "discovery/mdnsrecord.h"

namespace Mdns {

QByteArray Service::fullName() const
{
    return escapeLabel(m_name) + '.' + m_type;
}

} // namespace Mdns
