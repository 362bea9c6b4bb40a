/*
 * Declares a filter that keeps event channels by their type identifier alone.
 */
#pragma once

#include "hlconfig/hlconfigchannelsfiltertypeid.h"

// The module's event channels.
class HLConfigChannelFilterZvEvent : public HLConfigChannelsFilterTypeID
{
    Q_OBJECT
public:
    explicit HLConfigChannelFilterZvEvent(QObject *parent = nullptr);
};
