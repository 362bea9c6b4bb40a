/*
 * Declares the value description of an acquisition channel, which keeps the channel it was built
 * for in order to reach that channel's sensor.
 */
#pragma once

#include "hlconfig/hlconfigdevicechanneldatadescr.h"

class HLConfigChannelZvAcq;

// An acquisition channel's values: its sensor's physical range and unit.
class HLConfigChannelZvAcqDataDescr : public HLConfigDeviceChannelDataDescr
{
    Q_OBJECT
public:
    explicit HLConfigChannelZvAcqDataDescr(HLConfigChannelZvAcq *channel);

    const HLChannelDataType *dataType() const override;
    double minValue() const override;
    double maxValue() const override;
    const XwMeas::Unit *valueUnit() const override;

private:
    // Kept typed so the sensor can be reached through acqConfig() without a cast.
    HLConfigChannelZvAcq *m_ch;
};
