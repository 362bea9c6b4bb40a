/*
 * Declares the value description of an event channel; every answer is a constant, so nothing is
 * read from the event.
 */
#pragma once

#include "hlconfig/hlconfigdevicechanneldatadescr.h"

class HLConfigChannelZvEvent;

// An event's state: 0 or 1, without a unit.
class HLConfigChannelZvEventDataDescr : public HLConfigDeviceChannelDataDescr
{
    Q_OBJECT
public:
    // Built by the event channel's createDataDescr().
    explicit HLConfigChannelZvEventDataDescr(HLConfigChannelZvEvent *channel);

    const HLChannelDataType *dataType() const override;
    double minValue() const override;
    double maxValue() const override;
    const XwMeas::Unit *valueUnit() const override;

private:
    HLConfigChannelZvEvent *m_ch;
};
