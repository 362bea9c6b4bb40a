/*
 * Declares a filter that keeps acquisition channels by their type identifier alone.
 */
#pragma once

#include "hlconfig/hlconfigchannelsfiltertypeid.h"

// The module's acquisition channels.
class HLConfigChannelFilterZvAcq : public HLConfigChannelsFilterTypeID
{
    Q_OBJECT
public:
    explicit HLConfigChannelFilterZvAcq(QObject *parent = nullptr);
};
