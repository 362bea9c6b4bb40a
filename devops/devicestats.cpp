/*
 * Keeps one device's failure count, its last error, and a timer restarted at each failure.
 */
#include "devops/devicestats.h"

DeviceStats::DeviceStats(const QSharedPointer<XwMeas::Device> &device, const XwMeas::Clock *clock)
    : device(device)
    , errorTimer(clock)
{
}

void DeviceStats::recordError(const XwError &err)
{
    ++errorCount;
    errorTimer.start();
    hasError = true;
    lastError = err;
}
