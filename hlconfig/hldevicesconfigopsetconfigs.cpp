/*
 * Holds a list of configuration changes keyed by instance text. The first apply either only
 * records an edit already made or loads the after states under a watch, then replaces the list
 * with the watched changes. Later applies and reverts load the after or before states.
 */
#include "hlconfig/hldevicesconfigopsetconfigs.h"

#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hlerrors.h"
#include "xwmeas/deviceconfig.h"

HLDevicesConfigOpSetConfigs::HLDevicesConfigOpSetConfigs(const QString &text)
    : m_text(text)
{
}

void HLDevicesConfigOpSetConfigs::addDevice(const HLConfigDevice *device, const QJsonObject &newConfig)
{
    if (!device->deviceConfig())
        return;
    addChange(device->instanceText(), device->deviceConfig()->toJson(), newConfig);
}

void HLDevicesConfigOpSetConfigs::addChange(const QString &instanceText, const QJsonObject &before,
                                            const QJsonObject &after)
{
    m_changes.append({instanceText, before, after});
}

bool HLDevicesConfigOpSetConfigs::canMergeWith(const HLConfigModificationOp *previous) const
{
    const auto *other = dynamic_cast<const HLDevicesConfigOpSetConfigs *>(previous);
    // Merging needs the same instance texts in the same order: a change list for A then B merges
    // with another for A then B, but not with one for B then A or for A alone.
    if (!other || !HLConfigModificationOp::canMergeWith(previous) || other->m_changes.size() != m_changes.size())
        return false;
    for (qsizetype i = 0; i < m_changes.size(); ++i) {
        if (m_changes[i].instanceText != other->m_changes[i].instanceText)
            return false;
    }
    return true;
}

bool HLDevicesConfigOpSetConfigs::mergeWith(const HLConfigModificationOp *previous)
{
    const auto *other = dynamic_cast<const HLDevicesConfigOpSetConfigs *>(previous);
    if (!other || !canMergeWith(previous))
        return false;
    for (qsizetype i = 0; i < m_changes.size(); ++i)
        m_changes[i].before = other->m_changes[i].before;
    return true;
}

bool HLDevicesConfigOpSetConfigs::isValid() const
{
    for (const Change &change : m_changes) {
        if (change.before != change.after)
            return true;
    }
    return false;
}

void HLDevicesConfigOpSetConfigs::load(HLConfig *config, bool after, XwError &err) const
{
    HLDeviceConfigWatch::load(config, m_changes, after, err);
}

void HLDevicesConfigOpSetConfigs::applyFirst(HLConfig *config, XwError &err)
{
    // devicesOf fails when any instance text has no device, and then nothing is watched or loaded.
    const QList<HLConfigDevice *> devices = HLDeviceConfigWatch::devicesOf(config, m_changes, err);
    if (err.isError())
        return;
    HLDeviceConfigWatch watch;
    // Every device is watched before any new configuration is loaded, so no before state is taken
    // after another device has already changed.
    for (HLConfigDevice *device : devices)
        watch.watch(device);
    for (qsizetype i = 0; i < m_changes.size(); ++i)
        devices[i]->deviceConfig()->loadConfig(m_changes[i].after);
    watch.settle();
    // What the document now holds, with the modules that followed, is what
    // a redo brings back.
    m_changes = watch.takeChanges();
}

void HLDevicesConfigOpSetConfigs::apply(HLConfig *config, XwError &err)
{
    // The editor already changed the document: this apply records without loading, and clearing
    // the flag makes the next apply, a redo, load the after states.
    if (m_applied) {
        m_applied = false;
        m_recorded = true;
        return;
    }
    if (!m_recorded) {
        m_recorded = true;
        applyFirst(config, err);
        return;
    }
    load(config, true, err);
}

void HLDevicesConfigOpSetConfigs::revert(HLConfig *config, XwError &err)
{
    load(config, false, err);
}
