/*
 * Turns discovery records and configured device references into the list of ZvModule objects to
 * work with, and remembers that list under m_lock. resolve builds a new list in two passes,
 * announced modules first and then the configured IP addresses no announced module serves. In both
 * passes it reuses a module from the previous list when one matches, so callers holding a module
 * keep the same object. devices() returns the list from the last resolve.
 */
#include "modlink/zvdeviceresolver.h"

#include <algorithm>
#include <memory>

#include "discovery/netautodiscoveryrecord.h"
#include "discovery/netautodiscoveryserverlist.h"
#include "discovery/orka4netautodiscoveryservicetype.h"
#include "discovery/rovasnetautodiscoveryservicetype.h"
#include "discovery/zvnetautodiscoveryrecordinfo.h"
#include "modlink/deviceref.h"
#include "modlink/zvdevicerefnetsvc.h"
#include "modlink/zvmodule.h"

namespace XwMeas {

ZvDeviceResolver *ZvDeviceResolver::instance()
{
    // A function-local static is created once, even with concurrent first calls, and is never
    // deleted.
    static ZvDeviceResolver *resolver = new ZvDeviceResolver;
    return resolver;
}

QList<const NetAutodiscoveryServiceType *> ZvDeviceResolver::serviceTypes() const
{
    return {RovasNetAutodiscoveryServiceType::instance(), Orka4NetAutodiscoveryServiceType::instance()};
}

QList<QSharedPointer<Device>> ZvDeviceResolver::devices() const
{
    QMutexLocker locker(&m_lock);
    QList<QSharedPointer<Device>> out;
    for (const auto &m : m_modules)
        out.append(m);
    return out;
}

QList<QSharedPointer<Device>> ZvDeviceResolver::resolve(const QList<const DeviceRef *> &refs)
{
    return resolve(refs, NetAutodiscoveryServerList::instance()->records());
}

QList<QSharedPointer<Device>> ZvDeviceResolver::resolve(const QList<const DeviceRef *> &refs,
                                                        const QList<QSharedPointer<NetAutodiscoveryRecord>> &records)
{
    QMutexLocker locker(&m_lock);
    // A working copy: every module reused from it is erased, so what remains at the end is what
    // this resolve drops.
    QList<QSharedPointer<ZvModule>> previous = m_modules;
    QList<QSharedPointer<ZvModule>> next;
    const QList<const NetAutodiscoveryServiceType *> types = serviceTypes();

    // Announced modules.
    for (const auto &record : records) {
        // Records of any other service type belong to other resolvers.
        if (!record || !types.contains(record->serviceType()))
            continue;
        std::unique_ptr<ZvNetAutodiscoveryRecordInfo> rec;
        {
            // The info is cloned while it is locked, so the copy stays valid after unlockInfo;
            // each lockInfo call needs its matching unlock.
            NetAutodiscoveryRecordInfo *info = record->lockInfo();
            if (auto *zv = dynamic_cast<ZvNetAutodiscoveryRecordInfo *>(info))
                rec.reset(static_cast<ZvNetAutodiscoveryRecordInfo *>(zv->clone()));
            record->unlockInfo();
        }
        if (!rec)
            continue;
        // Two servers may report the same module: one module serves both.
        const auto sameName = [&](const QSharedPointer<ZvModule> &m) {
            const std::unique_ptr<ZvNetAutodiscoveryRecordInfo> own(m->recordInfo());
            return own && own->instanceName() == rec->instanceName();
        };
        // Checked against next first, so a second record with the same instance name adds nothing.
        if (std::any_of(next.cbegin(), next.cend(), sameName))
            continue;
        // Reusing the old object keeps its identity for current holders; it only takes the new
        // record data.
        const auto it = std::find_if(previous.begin(), previous.end(), sameName);
        if (it != previous.end()) {
            (*it)->updateFromRecord(*rec);
            next.append(*it);
            previous.erase(it);
            continue;
        }
        // A matching name reference gives the new module that reference's settings; without one
        // the module comes from the record alone.
        const DeviceRef *named = nullptr;
        for (const DeviceRef *ref : refs) {
            const auto *svc = dynamic_cast<const ZvDeviceRefNetSvc *>(ref);
            if (svc && ref->refType() == QLatin1String("zv_netsvc") && svc->matchesRecord(*rec)) {
                named = ref;
                break;
            }
        }
        next.append(QSharedPointer<ZvModule>(named ? new ZvModule(*rec, *named) : new ZvModule(*rec)));
    }

    // Modules at configured addresses. One already announced at the address
    // serves the reference: a module left from before at the same address
    // would be a second link to the same module.
    for (const DeviceRef *ref : refs) {
        // Only address references take part here; those resolved by announcement were handled by
        // the first pass.
        if (!ref || ref->resolvedByAnnouncement() || ref->refType() != QLatin1String("zv_ipaddr"))
            continue;
        const auto matches = [ref](const QSharedPointer<ZvModule> &m) {
            return ref->matchDevice(m.data()) == DeviceRef::Matches;
        };
        if (std::any_of(next.cbegin(), next.cend(), matches))
            continue;
        const auto it = std::find_if(previous.begin(), previous.end(), matches);
        if (it != previous.end()) {
            next.append(*it);
            previous.erase(it);
            continue;
        }
        // A module made from the reference alone, for an address nothing announced.
        next.append(QSharedPointer<ZvModule>(new ZvModule(*ref)));
    }

    m_modules = next;
    // Unlocked before previous is cleared, so any module destructor that runs does so outside the
    // lock.
    locker.unlock();
    // What is left of the previous list is released here; its last users
    // keep a module alive until they let go.
    previous.clear();

    QList<QSharedPointer<Device>> out;
    // std::as_const keeps the range loop from detaching the shared list.
    for (const auto &m : std::as_const(next))
        out.append(m);
    return out;
}

} // namespace XwMeas
