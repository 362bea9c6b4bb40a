/*
 * The one service type object of this module family: the name that is browsed, and a factory for
 * new, empty record information that the caller owns.
 */
#include "discovery/rovasnetautodiscoveryservicetype.h"

#include "discovery/rovasnetautodiscoveryrecordinfo.h"

namespace XwMeas {

const RovasNetAutodiscoveryServiceType *RovasNetAutodiscoveryServiceType::instance()
{
    static const RovasNetAutodiscoveryServiceType *type = new RovasNetAutodiscoveryServiceType;
    return type;
}

QString RovasNetAutodiscoveryServiceType::serviceType() const
{
    return QStringLiteral("_norvel-rovas-mb._tcp");
}

NetAutodiscoveryRecordInfo *RovasNetAutodiscoveryServiceType::createRecordInfo() const
{
    return new RovasNetAutodiscoveryRecordInfo;
}

} // namespace XwMeas
