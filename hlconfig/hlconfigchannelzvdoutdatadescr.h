/*
 * Declares the value description of a relay channel; every answer is a constant, so nothing is
 * read from the relay.
 */
#pragma once

#include "hlconfig/hlconfigdevicechanneldatadescr.h"

class HLConfigChannelZvDout;

// A relay's state: 0 or 1, without a unit.
class HLConfigChannelZvDoutDataDescr : public HLConfigDeviceChannelDataDescr
{
    Q_OBJECT
public:
    // Built by the relay channel's createDataDescr().
    explicit HLConfigChannelZvDoutDataDescr(HLConfigChannelZvDout *channel);

    const HLChannelDataType *dataType() const override;
    double minValue() const override;
    double maxValue() const override;
    const XwMeas::Unit *valueUnit() const override;

private:
    HLConfigChannelZvDout *m_ch;
};
