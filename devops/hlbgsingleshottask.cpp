/*
 * Runs run() once inside doStart, keeps any error it reports, then finishes.
 */
#include "devops/hlbgsingleshottask.h"

bool HLBgSingleShotTask::doStart()
{
    XwError err;
    run(err);
    if (err.isError())
        setError(err);
    return false;
}
