/*
 * Declares the enabled-channels reference; it adds no state to the dynamic list it extends.
 */
#pragma once

#include "hlconfig/hlconfigchannelsrefdynamiclist.h"

// The enabled channels of another reference.
class HLConfigChannelsRefEnabled : public HLConfigChannelsRefDynamicList
{
    Q_OBJECT
public:
    explicit HLConfigChannelsRefEnabled(HLConfigChannelsRef *base, QObject *parent = nullptr);

    HLConfigChannelsRef *clone(QObject *parent) const override;
};
