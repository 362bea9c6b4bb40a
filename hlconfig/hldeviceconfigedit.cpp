#include "hlconfig/hldeviceconfigedit.h"

#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigmodificationtracker.h"
#include "hlconfig/hldevicesconfigopsetconfigs.h"
#include "xwmeas/deviceconfig.h"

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
    if (!device || !device->deviceConfig())
        return;
    for (const Watched &watched : std::as_const(m_watched)) {
        if (watched.device == device)
            return;
    }
    m_watched.append({device, device->instanceText(), device->deviceConfig()->toJson()});
}

bool HLDeviceConfigEdit::commit()
{
    auto op = std::make_unique<HLDevicesConfigOpSetConfigs>(m_text);
    HLConfig *config = nullptr;
    for (const Watched &watched : std::as_const(m_watched)) {
        if (!watched.device || !watched.device->deviceConfig())
            continue;
        const QJsonObject after = watched.device->deviceConfig()->toJson();
        if (after == watched.before)
            continue;
        op->addChange(watched.instanceText, watched.before, after);
        config = watched.device->config();
    }
    m_watched.clear();
    if (op->isEmpty())
        return false;
    HLConfigModificationTracker *tracker = HLConfigModificationTracker::instance();
    if (tracker->config() != config)
        return true;
    op->setAlreadyApplied();
    op->setMergeKey(m_mergeKey);
    tracker->execute(op.release());
    return true;
}

void HLDeviceConfigEdit::rollback()
{
    for (const Watched &watched : std::as_const(m_watched)) {
        if (!watched.device || !watched.device->deviceConfig())
            continue;
        if (watched.device->deviceConfig()->toJson() != watched.before)
            watched.device->deviceConfig()->loadConfig(watched.before);
    }
    m_watched.clear();
}
