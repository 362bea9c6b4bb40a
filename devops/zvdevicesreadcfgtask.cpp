/*
 * Supplies the read operation's description from a function-local static. It also builds, for each
 * record, a sub-task that reads that module's configuration.
 */
#include "devops/zvdevicesreadcfgtask.h"

#include "devops/zvdevicereadcfgrecord.h"
#include "devops/zvdevicereadcfgsubtask.h"
#include "devops/zvdevsopdescrs.h"

const HLOpTypeDescription *ZvDevicesReadCfgTask::opTypeDescr()
{
    static const ZvDevsRdCfgOpDescr descr;
    return &descr;
}

HLBgTask *ZvDevicesReadCfgTask::makeSubTask(const QSharedPointer<ZvDeviceOpRecord> &record)
{
    // staticCast is unchecked, so each record must have been made as a ZvDeviceReadCfgRecord.
    return new ZvDeviceReadCfgSubTask(record.staticCast<ZvDeviceReadCfgRecord>());
}
