/*
 * The singleton service type of one module family; with the constructor private, instance() is the
 * only way to get the object.
 */
#pragma once

#include "discovery/zvnetautodiscoveryservicetype.h"

namespace XwMeas {

// "_tq-orka4-mb._tcp"
class Orka4NetAutodiscoveryServiceType : public ZvNetAutodiscoveryServiceType
{
public:
    static const Orka4NetAutodiscoveryServiceType *instance();
    QString serviceType() const override;
    NetAutodiscoveryRecordInfo *createRecordInfo() const override;

private:
    Orka4NetAutodiscoveryServiceType() = default;
};

} // namespace XwMeas
