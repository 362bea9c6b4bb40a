#pragma once

#include "editors/hlchannelsmodel.h"
#include "hlconfig/hlconfig.h" // complete for the base's guarded pointer

// A table of the document's acquisition channels, one row per channel, of
// the module chosen in the module filter (all modules while none is).
class ZvAcqChannelsConfigBaseModel : public HLChannelsModel
{
    Q_OBJECT
public:
    explicit ZvAcqChannelsConfigBaseModel(QObject *parent = nullptr);
};
