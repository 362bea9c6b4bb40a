#pragma once

#include "discovery/netautodiscoveryservicetype.h"

namespace XwMeas {

class RovasNetAutodiscoveryServiceType : public NetAutodiscoveryServiceType
{
public:
    static const RovasNetAutodiscoveryServiceType *instance();
    QString serviceType() const override;
};

} // namespace XwMeas
