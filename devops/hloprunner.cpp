/*
 * Runs an operation synchronously. The tracker on this stack frame is attached before the task
 * starts, and waitOp keeps the frame, and so the tracker, alive until the finish arrives.
 */
#include "devops/hloprunner.h"

#include "devops/hlbgtask.h"
#include "devops/hlbgtasklauncher.h"
#include "devops/hlopprogressindication.h"
#include "devops/hloptaskprogresstracker.h"

HLFinishState HLOpRunner::run(HLBgTask *task, const HLOpTypeDescription *descr, const QString &opId, bool cancellable)
{
    HLFinishState state;
    HLOpTaskProgressTracker tracker(descr, opId, cancellable);
    task->addTracker(&tracker);
    HLBgTaskLauncher::instance()->startTask(task, false);
    HLOpProgressIndication::instance()->waitOp(opId, &state);
    return state;
}
