/*
 * Declares a filter that keeps measurement channels by their type identifier alone.
 */
#pragma once

#include "hlconfig/hlconfigchannelsfiltertypeid.h"

// The module's measurement channels.
class HLConfigChannelFilterZvMeas : public HLConfigChannelsFilterTypeID
{
    Q_OBJECT
public:
    explicit HLConfigChannelFilterZvMeas(QObject *parent = nullptr);
};
