#pragma once

// Something the user can cancel; the progress dialog's Cancel calls it.
class HLCancelTrigger
{
public:
    virtual ~HLCancelTrigger();
    virtual void cancel() = 0;
};
