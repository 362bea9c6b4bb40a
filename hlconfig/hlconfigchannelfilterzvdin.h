/*
 * Declares a filter that keeps discrete-input channels by their type identifier alone.
 */
#pragma once

#include "hlconfig/hlconfigchannelsfiltertypeid.h"

// The module's discrete-input channels.
class HLConfigChannelFilterZvDin : public HLConfigChannelsFilterTypeID
{
    Q_OBJECT
public:
    explicit HLConfigChannelFilterZvDin(QObject *parent = nullptr);
};
