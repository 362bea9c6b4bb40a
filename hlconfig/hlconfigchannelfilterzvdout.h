#pragma once

#include "hlconfig/hlconfigchannelsfiltertypeid.h"

namespace XwMeas {
class ZvDoutChannelType;
}

// The module's relay channels; of one relay kind when one is given.
class HLConfigChannelFilterZvDout : public HLConfigChannelsFilterTypeID
{
    Q_OBJECT
public:
    explicit HLConfigChannelFilterZvDout(const XwMeas::ZvDoutChannelType *kind = nullptr, QObject *parent = nullptr);

    const XwMeas::ZvDoutChannelType *kind() const { return m_kind; }
    bool accept(const HLConfigChannel *channel) const override;

private:
    const XwMeas::ZvDoutChannelType *m_kind;
};
