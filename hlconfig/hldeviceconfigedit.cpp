/*
 * Records an editor's changes as one set-configs operation, built from the before and after JSON
 * that the watch holds for each changed device.
 */
#include "hlconfig/hldeviceconfigedit.h"

#include "hlconfig/hlconfigmodificationtracker.h"
#include "hlconfig/hldevicesconfigopsetconfigs.h"

HLDeviceConfigEdit::HLDeviceConfigEdit(const QString &text, const QString &mergeKey)
    : m_text(text)
    , m_mergeKey(mergeKey)
{
}

HLDeviceConfigEdit::HLDeviceConfigEdit(HLConfigDevice *device, const QString &text, const QString &mergeKey)
    : HLDeviceConfigEdit(text, mergeKey)
{
    watch(device);
}

void HLDeviceConfigEdit::watch(HLConfigDevice *device)
{
    m_watch.watch(device);
}

bool HLDeviceConfigEdit::commit()
{
    HLConfig *config = m_watch.config();
    // References that lost their channel are unbound before the changes are read, so the unbinding
    // is part of the recorded change.
    m_watch.settle();
    auto op = std::make_unique<HLDevicesConfigOpSetConfigs>(m_text);
    for (const HLDeviceConfigWatch::Change &change : m_watch.takeChanges())
        op->addChange(change.instanceText, change.before, change.after);
    if (op->isEmpty())
        return false;
    HLConfigModificationTracker *tracker = HLConfigModificationTracker::instance();
    // With no undo history for this document, the change stays unrecorded but still counts as a
    // change.
    if (tracker->config() != config)
        return true;
    // The operation is already applied, so execute must not apply it again.
    op->setAlreadyApplied();
    op->setMergeKey(m_mergeKey);
    tracker->execute(op.release());
    return true;
}

void HLDeviceConfigEdit::rollback()
{
    m_watch.rollback();
}
