/*
 * Declares the value description of a discrete-input channel; every answer is a constant that
 * needs nothing from the channel.
 */
#pragma once

#include "hlconfig/hlconfigdevicechanneldatadescr.h"

class HLConfigChannelZvDin;

// A discrete input's state: 0 or 1, without a unit.
class HLConfigChannelZvDinDataDescr : public HLConfigDeviceChannelDataDescr
{
    Q_OBJECT
public:
    // Built by the input channel's createDataDescr().
    explicit HLConfigChannelZvDinDataDescr(HLConfigChannelZvDin *channel);

    const HLChannelDataType *dataType() const override;
    double minValue() const override;
    double maxValue() const override;
    const XwMeas::Unit *valueUnit() const override;

private:
    HLConfigChannelZvDin *m_ch;
};
