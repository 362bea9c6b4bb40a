/*
 * Supplies the boot-mode operation's description and routes this task's boot request signal to one
 * module's poll task.
 */
#include "devops/zvdevicestartbootmodetask.h"

#include "devops/zvdevicepolltask.h"
#include "devops/zvdevsopdescrs.h"

const HLOpTypeDescription *ZvDeviceStartBootModeTask::opTypeDescr()
{
    static const ZvOpDescrEnterBootMode descr;
    return &descr;
}

void ZvDeviceStartBootModeTask::connectRequest(ZvDevicePollTask *pollTask)
{
    // An auto connection is queued whenever the poll task lives in another thread.
    connect(this, &ZvDeviceStartBootModeTask::bootRequest, pollTask, &ZvDevicePollTask::bootRequest);
}
