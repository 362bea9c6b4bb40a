/*
 * Gives the Rovas record information its own copy, and ties it to the single Rovas service type
 * object, which callers compare by identity.
 */
#include "discovery/rovasnetautodiscoveryrecordinfo.h"

#include "discovery/rovasnetautodiscoveryservicetype.h"

namespace XwMeas {

RovasNetAutodiscoveryRecordInfo *RovasNetAutodiscoveryRecordInfo::clone() const
{
    return new RovasNetAutodiscoveryRecordInfo(*this);
}

const NetAutodiscoveryServiceType *RovasNetAutodiscoveryRecordInfo::serviceType() const
{
    return RovasNetAutodiscoveryServiceType::instance();
}

} // namespace XwMeas
