/*
 * Wires the reset signal to the poll task's reset slot.
 */
#include "devops/zvdeviceresetsubtask.h"

#include "devops/zvdevicepolltask.h"

void ZvDeviceResetSubTask::connectRequest(ZvDevicePollTask *pollTask)
{
    connect(this, &ZvDeviceResetSubTask::resetRequest, pollTask, &ZvDevicePollTask::resetRequest);
}
