#pragma once

#include <QString>

namespace XwMeas {

// A DNS-SD service type under which a module family announces itself.
class NetAutodiscoveryServiceType
{
public:
    virtual ~NetAutodiscoveryServiceType() = default;
    // Without domain, e.g. "_norvel-rovas-mb._tcp".
    virtual QString serviceType() const = 0;
    // The name that is browsed and compared with announcements.
    QString fullServiceType() const { return serviceType() + QStringLiteral(".local."); }
};

} // namespace XwMeas
