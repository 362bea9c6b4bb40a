/*
 * One resolver for the whole process, listing the service types to browse; each is its family's
 * singleton, so the pointers compare equal across calls.
 */
#include "discovery/zvdeviceresolver.h"

#include "discovery/orka4netautodiscoveryservicetype.h"
#include "discovery/rovasnetautodiscoveryservicetype.h"

namespace XwMeas {

ZvDeviceResolver *ZvDeviceResolver::instance()
{
    static ZvDeviceResolver resolver;
    return &resolver;
}

QList<const NetAutodiscoveryServiceType *> ZvDeviceResolver::serviceTypes() const
{
    return {RovasNetAutodiscoveryServiceType::instance(), Orka4NetAutodiscoveryServiceType::instance()};
}

} // namespace XwMeas
