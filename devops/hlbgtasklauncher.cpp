#include "devops/hlbgtasklauncher.h"

HLBgTaskLauncher::HLBgTaskLauncher() = default;

HLBgTaskLauncher *HLBgTaskLauncher::instance()
{
    static HLBgTaskLauncher *launcher = new HLBgTaskLauncher;
    return launcher;
}

void HLBgTaskLauncher::stopAll()
{
    m_stopping = true;
}

bool HLBgTaskLauncher::isAnyThreadRunning() const
{
    return false;
}
