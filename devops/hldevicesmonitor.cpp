#include "devops/hldevicesmonitor.h"

HLDevicesMonitor::HLDevicesMonitor() = default;

HLDevicesMonitor *HLDevicesMonitor::instance()
{
    static HLDevicesMonitor *monitor = new HLDevicesMonitor;
    return monitor;
}

void HLDevicesMonitor::start()
{
    m_running = true;
}

void HLDevicesMonitor::stop()
{
    m_running = false;
}
