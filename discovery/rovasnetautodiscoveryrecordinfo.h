#pragma once

#include "discovery/zvnetautodiscoveryrecordinfo.h"

namespace XwMeas {

// What an announcement of a Rovas module says.
class RovasNetAutodiscoveryRecordInfo : public ZvNetAutodiscoveryRecordInfo
{
public:
    RovasNetAutodiscoveryRecordInfo *clone() const override;
    const NetAutodiscoveryServiceType *serviceType() const override;
};

} // namespace XwMeas
