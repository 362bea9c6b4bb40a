#include "discovery/orka4netautodiscoveryservicetype.h"

namespace XwMeas {

const Orka4NetAutodiscoveryServiceType *Orka4NetAutodiscoveryServiceType::instance()
{
    static const Orka4NetAutodiscoveryServiceType type;
    return &type;
}

QString Orka4NetAutodiscoveryServiceType::serviceType() const
{
    return QStringLiteral("_tq-orka4-mb._tcp");
}

} // namespace XwMeas
