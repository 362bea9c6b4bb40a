#pragma once

#include <QList>

namespace XwMeas {

class NetAutodiscoveryServiceType;

// Turns configured references and announcements into live modules. For now it
// names the service types the discovery server must browse.
class ZvDeviceResolver
{
public:
    static ZvDeviceResolver *instance();

    QList<const NetAutodiscoveryServiceType *> serviceTypes() const;

private:
    ZvDeviceResolver() = default;
};

} // namespace XwMeas
