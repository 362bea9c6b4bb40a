/*
 * The singleton service type of one module family; with the constructor private, instance() is the
 * only way to get the object.
 */
#pragma once

#include "discovery/zvnetautodiscoveryservicetype.h"

namespace XwMeas {

// "_norvel-rovas-mb._tcp"
class RovasNetAutodiscoveryServiceType : public ZvNetAutodiscoveryServiceType
{
public:
    static const RovasNetAutodiscoveryServiceType *instance();
    QString serviceType() const override;
    NetAutodiscoveryRecordInfo *createRecordInfo() const override;

private:
    RovasNetAutodiscoveryServiceType() = default;
};

} // namespace XwMeas
