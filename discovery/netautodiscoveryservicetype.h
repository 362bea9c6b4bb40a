#pragma once

#include <QString>

namespace XwMeas {

class NetAutodiscoveryRecordInfo;

// A DNS-SD service type under which a family of devices announces itself,
// and the kind of record information its announcements fill. Types are
// process-wide singletons compared by identity.
class NetAutodiscoveryServiceType
{
public:
    virtual ~NetAutodiscoveryServiceType() = default;
    // Without domain, e.g. "_norvel-rovas-mb._tcp".
    virtual QString serviceType() const = 0;
    // A new, empty record information of the matching kind; the caller owns it.
    virtual NetAutodiscoveryRecordInfo *createRecordInfo() const = 0;

    // The name that is browsed and compared with announcements.
    QString fullServiceType() const { return serviceType() + QStringLiteral(".local."); }

protected:
    NetAutodiscoveryServiceType() = default;
    NetAutodiscoveryServiceType(const NetAutodiscoveryServiceType &) = delete;
    NetAutodiscoveryServiceType &operator=(const NetAutodiscoveryServiceType &) = delete;
};

} // namespace XwMeas
