#pragma once

#include "hlconfig/hlconfigchannelsfilter.h"

class HLChannelDataType;

// Channels whose values are of one data type.
class HLConfigChannelsFilterDataType : public HLConfigChannelsFilter
{
    Q_OBJECT
public:
    explicit HLConfigChannelsFilterDataType(const HLChannelDataType *type, QObject *parent = nullptr);

    bool accept(const HLConfigChannel *channel) const override;

private:
    const HLChannelDataType *m_type;
};
