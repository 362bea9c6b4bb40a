#include "discovery/rovasnetautodiscoveryservicetype.h"

namespace XwMeas {

const RovasNetAutodiscoveryServiceType *RovasNetAutodiscoveryServiceType::instance()
{
    static const RovasNetAutodiscoveryServiceType type;
    return &type;
}

QString RovasNetAutodiscoveryServiceType::serviceType() const
{
    return QStringLiteral("_norvel-rovas-mb._tcp");
}

} // namespace XwMeas
