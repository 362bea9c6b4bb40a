#pragma once

#include "hlconfig/hlconfigchannelsfilter.h"

// Channels whose enabled state is the given one.
class HLConfigChannelsFilterEnabled : public HLConfigChannelsFilter
{
    Q_OBJECT
public:
    explicit HLConfigChannelsFilterEnabled(bool enabled = true, QObject *parent = nullptr);

    bool accept(const HLConfigChannel *channel) const override;
    bool watchesEnableState() const override { return true; }

private:
    bool m_enabled;
};
