/*
 * Snapshots the JSON of watched devices' module configurations, then compares, restores or replays
 * it. watch takes a device along with the modules whose references point into it. snapshot keeps
 * one entry per device in m_watched, indexed by m_index, and settle unbinds references left
 * without a channel. takeChanges reports what differs and resets all state, and rollback reuses
 * it; load and devicesOf replay recorded changes by instance text.
 */
#include "hlconfig/hldeviceconfigwatch.h"

#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigchannelzvref.h"
#include "hlconfig/hlconfigchannelzvrefsctl.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hlconfigdevicezv.h"
#include "hlconfig/hlerrors.h"
#include "xwmeas/deviceconfig.h"
#include "xwmeas/zvconfigref.h"

void HLDeviceConfigWatch::snapshot(HLConfigDevice *device)
{
    // Only the first snapshot of a device counts, so later calls never overwrite its before state.
    if (!device || !device->deviceConfig() || m_index.contains(device))
        return;
    m_index.insert(device, m_watched.size());
    m_watched.append({device, device->instanceText(), device->deviceConfig()->toJson()});
}

void HLDeviceConfigWatch::watch(HLConfigDevice *device)
{
    if (!device || !device->deviceConfig() || m_index.contains(device))
        return;
    snapshot(device);
    watchBoundRefs(device);
}

void HLDeviceConfigWatch::watchBoundRefs(HLConfigDevice *device)
{
    const HLConfigDeviceZv *zv = device->zvObject();
    if (!zv || !zv->refsCtl())
        return;
    for (HLConfigChannelZvRef *ref : zv->refsCtl()->refs()) {
        // Only references that currently resolve to a channel are kept, so settle can unbind those
        // that lose it.
        if (ref->isLocal() && ref->channel())
            m_bound.append(ref);
    }
    for (HLConfigChannelZvRef *ref : remoteRefsTo(device)) {
        m_bound.append(ref);
        // Its module changes when the reference follows a renumbering.
        snapshot(ref->ownDevice());
    }
}

QList<HLConfigChannelZvRef *> HLDeviceConfigWatch::remoteRefsTo(const HLConfigDevice *device)
{
    // The map from target device to remote references is built once, on the first call, and is
    // reset by takeChanges.
    if (!m_remoteKnown && device->config()) {
        m_remoteKnown = true;
        for (HLConfigDevice *owner : device->config()->devicesCtl()->allDevices()) {
            const HLConfigDeviceZv *zv = owner->zvObject();
            // Modules without remote references are skipped without walking their lists.
            if (!zv || !zv->refsCtl() || !zv->refsCtl()->hasRemoteRefs())
                continue;
            for (HLConfigChannelZvRef *ref : zv->refsCtl()->refs()) {
                if (!ref->isLocal() && ref->channel())
                    m_remote.insert(ref->channel()->device(), ref);
            }
        }
    }
    return m_remote.values(device);
}

void HLDeviceConfigWatch::settle()
{
    for (const QPointer<HLConfigChannelZvRef> &ref : std::as_const(m_bound)) {
        // A reference that was valid but no longer finds a channel is marked invalid; the QPointer
        // skips references deleted in the meantime.
        if (ref && ref->configRef() && ref->configRef()->isValid() && !ref->channel())
            ref->configRef()->setValid(false);
    }
    m_bound.clear();
}

QList<HLDeviceConfigWatch::Change> HLDeviceConfigWatch::takeChanges()
{
    QList<Change> changes;
    for (const Watched &watched : std::as_const(m_watched)) {
        if (!watched.device || !watched.device->deviceConfig())
            continue;
        QJsonObject after = watched.device->deviceConfig()->toJson();
        // Unchanged devices produce no change, so an edit that was put back records nothing.
        if (after != watched.before)
            changes.append({watched.instanceText, watched.before, std::move(after)});
    }
    m_watched.clear();
    m_index.clear();
    m_bound.clear();
    m_remote.clear();
    m_remoteKnown = false;
    return changes;
}

void HLDeviceConfigWatch::rollback()
{
    // Twice, as load() does.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Watched &watched : std::as_const(m_watched)) {
            if (!watched.device || !watched.device->deviceConfig())
                continue;
            if (watched.device->deviceConfig()->toJson() != watched.before)
                watched.device->deviceConfig()->loadConfig(watched.before);
        }
    }
    takeChanges();
}

HLConfig *HLDeviceConfigWatch::config() const
{
    // The document comes from the first watched device that still exists; the result is null when
    // none does.
    for (const Watched &watched : m_watched) {
        if (watched.device)
            return watched.device->config();
    }
    return nullptr;
}

QList<HLConfigDevice *> HLDeviceConfigWatch::devicesOf(HLConfig *config, const QList<Change> &changes, XwError &err)
{
    if (err.isError())
        return {};
    // Found by instance text: the entries themselves may have been replaced
    // by a removal and its undo since the change was recorded. One look at
    // every device, however many changes (a read of a whole plant).
    QHash<QString, HLConfigDevice *> byInstance;
    for (HLConfigDevice *device : config->devicesCtl()->allDevices())
        byInstance.insert(device->instanceText(), device);
    QList<HLConfigDevice *> devices;
    devices.reserve(changes.size());
    for (const Change &change : changes) {
        HLConfigDevice *device = byInstance.value(change.instanceText);
        // One missing device fails the whole lookup: DeviceNotFound is added and an empty list is
        // returned, so nothing is loaded.
        if (!device || !device->deviceConfig()) {
            err.add(HLErrors::error(HLErrors::DeviceNotFound));
            return {};
        }
        devices.append(device);
    }
    return devices;
}

void HLDeviceConfigWatch::load(HLConfig *config, const QList<Change> &changes, bool after, XwError &err)
{
    const QList<HLConfigDevice *> devices = devicesOf(config, changes, err);
    if (err.isError())
        return;
    // The first pass loads every wanted configuration; the second reloads only those that still
    // differ, such as one that a later load changed again.
    for (int pass = 0; pass < 2; ++pass) {
        for (qsizetype i = 0; i < changes.size(); ++i) {
            const QJsonObject &wanted = after ? changes[i].after : changes[i].before;
            const QSharedPointer<XwMeas::DeviceConfig> deviceConfig = devices[i]->deviceConfig();
            if (pass == 0 || deviceConfig->toJson() != wanted)
                deviceConfig->loadConfig(wanted);
        }
    }
}
