#pragma once

#include "editors/hlchannelsmodel.h"
#include "hlconfig/hlconfig.h" // complete for the base's guarded pointer

class HLConfigChannelZvMeas;

// A table of the document's measurement channels, one row per measurement,
// of the module chosen in the module filter (all modules while none is).
class ZvMeasConfigBaseModel : public HLChannelsModel
{
    Q_OBJECT
public:
    explicit ZvMeasConfigBaseModel(QObject *parent = nullptr);

    HLConfigChannelZvMeas *measChannel(int row) const;
    // -1 when the measurement is not listed.
    int measRow(const HLConfigChannelZvMeas *channel) const;
};
