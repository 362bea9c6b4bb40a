/*
 * The one service type object of this module family: the name that is browsed, and a factory for
 * new, empty record information that the caller owns.
 */
#include "discovery/orka4netautodiscoveryservicetype.h"

#include "discovery/orka4netautodiscoveryrecordinfo.h"

namespace XwMeas {

const Orka4NetAutodiscoveryServiceType *Orka4NetAutodiscoveryServiceType::instance()
{
    static const Orka4NetAutodiscoveryServiceType *type = new Orka4NetAutodiscoveryServiceType;
    return type;
}

QString Orka4NetAutodiscoveryServiceType::serviceType() const
{
    return QStringLiteral("_tq-orka4-mb._tcp");
}

NetAutodiscoveryRecordInfo *Orka4NetAutodiscoveryServiceType::createRecordInfo() const
{
    return new Orka4NetAutodiscoveryRecordInfo;
}

} // namespace XwMeas
