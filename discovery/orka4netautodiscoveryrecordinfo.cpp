/*
 * Gives the Orka4 record information its own copy, and ties it to the single Orka4 service type
 * object, which callers compare by identity.
 */
#include "discovery/orka4netautodiscoveryrecordinfo.h"

#include "discovery/orka4netautodiscoveryservicetype.h"

namespace XwMeas {

Orka4NetAutodiscoveryRecordInfo *Orka4NetAutodiscoveryRecordInfo::clone() const
{
    return new Orka4NetAutodiscoveryRecordInfo(*this);
}

const NetAutodiscoveryServiceType *Orka4NetAutodiscoveryRecordInfo::serviceType() const
{
    return Orka4NetAutodiscoveryServiceType::instance();
}

} // namespace XwMeas
