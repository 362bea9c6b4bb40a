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
        if (ref->isLocal() && ref->channel())
            m_bound.append(ref);
    }
    for (HLConfigChannelZvRef *ref : remoteRefs(device->config())) {
        if (!ref->channel() || ref->channel()->device() != device)
            continue;
        m_bound.append(ref);
        // Its module changes when the reference follows a renumbering.
        snapshot(ref->ownDevice());
    }
}

const QList<HLConfigChannelZvRef *> &HLDeviceConfigWatch::remoteRefs(const HLConfig *config)
{
    if (m_remoteKnown || !config)
        return m_remote;
    m_remoteKnown = true;
    for (HLConfigDevice *device : config->devicesCtl()->allDevices()) {
        const HLConfigDeviceZv *zv = device->zvObject();
        if (!zv || !zv->refsCtl() || !zv->refsCtl()->hasRemoteRefs())
            continue;
        for (HLConfigChannelZvRef *ref : zv->refsCtl()->refs()) {
            if (!ref->isLocal())
                m_remote.append(ref);
        }
    }
    return m_remote;
}

void HLDeviceConfigWatch::settle()
{
    for (const QPointer<HLConfigChannelZvRef> &ref : std::as_const(m_bound)) {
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
    for (const Watched &watched : m_watched) {
        if (watched.device)
            return watched.device->config();
    }
    return nullptr;
}

void HLDeviceConfigWatch::load(HLConfig *config, const QList<Change> &changes, bool after, XwError &err)
{
    if (err.isError())
        return;
    // Found by instance text: the entries themselves may have been replaced
    // by a removal and its undo since the change was recorded.
    QList<HLConfigDevice *> devices;
    for (const Change &change : changes) {
        HLConfigDevice *device = config->devicesCtl()->findByInstanceText(change.instanceText);
        if (!device || !device->deviceConfig()) {
            err.add(HLErrors::error(HLErrors::DeviceNotFound));
            return;
        }
        devices.append(device);
    }
    for (int pass = 0; pass < 2; ++pass) {
        for (qsizetype i = 0; i < changes.size(); ++i) {
            const QJsonObject &wanted = after ? changes[i].after : changes[i].before;
            const QSharedPointer<XwMeas::DeviceConfig> deviceConfig = devices[i]->deviceConfig();
            if (pass == 0 || deviceConfig->toJson() != wanted)
                deviceConfig->loadConfig(wanted);
        }
    }
}
