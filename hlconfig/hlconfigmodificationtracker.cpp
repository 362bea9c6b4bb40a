#include "hlconfig/hlconfigmodificationtracker.h"

#include "hlconfig/hlconfig.h"

HLConfigModificationTracker::HLConfigModificationTracker() = default;

HLConfigModificationTracker *HLConfigModificationTracker::instance()
{
    static HLConfigModificationTracker *tracker = new HLConfigModificationTracker;
    return tracker;
}

void HLConfigModificationTracker::setConfig(HLConfig *config)
{
    m_config = config;
}

void HLConfigModificationTracker::clear()
{
}
