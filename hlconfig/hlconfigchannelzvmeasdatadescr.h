/*
 * Declares the value description of a measurement channel, which keeps the channel in order to
 * reach its measurement configuration.
 */
#pragma once

#include "hlconfig/hlconfigdevicechanneldatadescr.h"

class HLConfigChannelZvMeas;

// A measurement's values: its configured range, in its type's unit.
class HLConfigChannelZvMeasDataDescr : public HLConfigDeviceChannelDataDescr
{
    Q_OBJECT
public:
    explicit HLConfigChannelZvMeasDataDescr(HLConfigChannelZvMeas *channel);

    const HLChannelDataType *dataType() const override;
    double minValue() const override;
    double maxValue() const override;
    const XwMeas::Unit *valueUnit() const override;

private:
    // Kept typed so measConfig() can be called without a cast.
    HLConfigChannelZvMeas *m_ch;
};
