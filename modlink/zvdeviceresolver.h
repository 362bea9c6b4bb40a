#pragma once

#include <QMutex>

#include "modlink/devicesresolver.h"

namespace XwMeas {

class NetAutodiscoveryRecord;
class ZvModule;

// The modules to work with: one per announced module, and one per
// configured IP address that no announced module already serves. Keeps the
// modules it gave out last, so that a module stays the same object from one
// resolve to the next while it is still there.
class ZvDeviceResolver : public DevicesResolver
{
public:
    static ZvDeviceResolver *instance();

    // Rovas, then ORKA-4.
    QList<const NetAutodiscoveryServiceType *> serviceTypes() const override;
    // Against the records of every discovery server.
    QList<QSharedPointer<Device>> resolve(const QList<const DeviceRef *> &refs) override;
    // Against the given records.
    QList<QSharedPointer<Device>> resolve(const QList<const DeviceRef *> &refs,
                                          const QList<QSharedPointer<NetAutodiscoveryRecord>> &records);

    QList<QSharedPointer<Device>> devices() const;

    ZvDeviceResolver() = default;

private:
    mutable QMutex m_lock;
    QList<QSharedPointer<ZvModule>> m_modules;
};

} // namespace XwMeas
