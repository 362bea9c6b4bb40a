#pragma once

#include "discovery/netautodiscoveryservicetype.h"

namespace XwMeas {

// The service types of the module families.
class ZvNetAutodiscoveryServiceType : public NetAutodiscoveryServiceType
{
};

} // namespace XwMeas
