#pragma once

#include "discovery/netautodiscoveryservicetype.h"

namespace XwMeas {

class Orka4NetAutodiscoveryServiceType : public NetAutodiscoveryServiceType
{
public:
    static const Orka4NetAutodiscoveryServiceType *instance();
    QString serviceType() const override;
};

} // namespace XwMeas
