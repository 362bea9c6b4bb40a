#pragma once

#include "devops/hlbgtask.h"

// A task whose whole work is one call of run(); it finishes right after it.
// A long run() polls isCanceled() to honour stop requests.
class HLBgSingleShotTask : public HLBgTask
{
    Q_OBJECT
public:
    using HLBgTask::HLBgTask;

public Q_SLOTS:
    virtual void run(XwError &err) = 0;

protected:
    bool doStart() override;
};
