/*
 * Declares an interface that receives progress states through one pure virtual method.
 */
#pragma once

#include "devops/hlprogressstate.h"

// Receives progress reports.
class HLProgressTracker
{
public:
    virtual ~HLProgressTracker();
    virtual void setProgress(const HLProgressState &state) = 0;
};
