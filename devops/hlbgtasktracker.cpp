/*
 * Gives each tracker callback an empty default body, so an observer overrides only the
 * notifications it needs.
 */
#include "devops/hlbgtasktracker.h"

HLBgTaskTracker::~HLBgTaskTracker() = default;

void HLBgTaskTracker::taskStarted(HLBgTask *task)
{
    Q_UNUSED(task)
}

void HLBgTaskTracker::taskFinished(HLBgTask *task, const HLFinishState &state)
{
    Q_UNUSED(task)
    Q_UNUSED(state)
}

void HLBgTaskTracker::taskProgress(HLBgTask *task, const HLProgressState &state)
{
    Q_UNUSED(task)
    Q_UNUSED(state)
}
