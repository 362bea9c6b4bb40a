#pragma once

#include "discovery/zvnetautodiscoveryrecordinfo.h"

namespace XwMeas {

// What an announcement of a Orka4 module says.
class Orka4NetAutodiscoveryRecordInfo : public ZvNetAutodiscoveryRecordInfo
{
public:
    Orka4NetAutodiscoveryRecordInfo *clone() const override;
    const NetAutodiscoveryServiceType *serviceType() const override;
};

} // namespace XwMeas
