#include "devops/zvdevicewritecfgsubtask.h"

#include "devops/zvdeviceoprecord.h"
#include "modlink/zverrors.h"
#include "modlink/zvmodule.h"

ZvDeviceWriteCfgSubTask::ZvDeviceWriteCfgSubTask(const QSharedPointer<ZvDeviceOpRecord> &record)
    : m_record(record)
{
}

void ZvDeviceWriteCfgSubTask::run(XwError &err)
{
    auto *module = qobject_cast<XwMeas::ZvModule *>(m_record->device.data());
    if (!module || !module->isOpened()) {
        err.add(XwMeas::ZvErrors::protocolError(XwMeas::ZvErrors::NotOpened));
        return;
    }
    // Nothing is written to a module of another kind.
    zvCheckModuleType(*module, m_record->configType, err);
    module->writeConfigImage(m_record->image, err);
}
