#pragma once

#include <QList>
#include <QSharedPointer>

namespace XwMeas {

class Device;
class DeviceRef;
class NetAutodiscoveryServiceType;

// Turns configured references (and whatever the family finds by itself)
// into the live devices to open.
class DevicesResolver
{
public:
    virtual ~DevicesResolver() = default;
    virtual void hook() {}
    // The announcement types the family's devices use; browsed by discovery.
    virtual QList<const NetAutodiscoveryServiceType *> serviceTypes() const { return {}; }
    virtual QList<QSharedPointer<Device>> resolve(const QList<const DeviceRef *> &refs) = 0;
};

} // namespace XwMeas
