#pragma once

#include <QString>

#include "devops/hlfinishstate.h"

class HLBgTask;
class HLOpTypeDescription;

// Runs one user-visible operation from the GUI thread: a progress tracker
// for it, the task in the shared worker thread, and a wait (in a local
// event loop) until it has finished. The task deletes itself.
class HLOpRunner
{
public:
    static HLFinishState run(HLBgTask *task, const HLOpTypeDescription *descr, const QString &opId, bool cancellable);
};
