/*
 * Supplies the write operation's description from a function-local static and builds one write
 * sub-task per record.
 */
#include "devops/zvdeviceswritecfgtask.h"

#include "devops/zvdevicewritecfgsubtask.h"
#include "devops/zvdevsopdescrs.h"

const HLOpTypeDescription *ZvDevicesWriteCfgTask::opTypeDescr()
{
    static const ZvDevsWrCfgOpDescr descr;
    return &descr;
}

HLBgTask *ZvDevicesWriteCfgTask::makeSubTask(const QSharedPointer<ZvDeviceOpRecord> &record)
{
    return new ZvDeviceWriteCfgSubTask(record);
}
