#pragma once

#include "devops/hlfinishstate.h"
#include "devops/hlprogressstate.h"

class HLBgTask;

// Observes one or more tasks. The calls arrive in the task's thread (progress:
// in the reporting thread), so an implementation guards its own state.
//
// Lifetime rule: a task keeps raw pointers to its trackers, so a tracker must
// stay alive until every task it was added to has reported its finish.
class HLBgTaskTracker
{
public:
    virtual ~HLBgTaskTracker();
    virtual void taskStarted(HLBgTask *task);
    virtual void taskFinished(HLBgTask *task, const HLFinishState &state);
    virtual void taskProgress(HLBgTask *task, const HLProgressState &state);
};
