/*
 * Declares the direction predicate; it keeps only a pointer to the direction, and accept()
 * compares channels against it by identity.
 */
#pragma once

#include "hlconfig/hlconfigchannelsfilter.h"

class HLConfigChannelDirection;

// Channels of one direction.
class HLConfigChannelsFilterDir : public HLConfigChannelsFilter
{
    Q_OBJECT
public:
    explicit HLConfigChannelsFilterDir(const HLConfigChannelDirection *dir, QObject *parent = nullptr);

    bool accept(const HLConfigChannel *channel) const override;

private:
    const HLConfigChannelDirection *m_dir;
};
