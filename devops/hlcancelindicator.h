#pragma once

// Tells long-running work whether it should give up.
class HLCancelIndicator
{
public:
    virtual ~HLCancelIndicator();
    virtual bool isCanceled() const;
};
