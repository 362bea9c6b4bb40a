#pragma once

#include "editors/hlchannelsmodel.h"

// The discrete inputs of the modules shown by the module filter: enabled
// flag, module, number and custom name of each input.
class ZvDinChannelsConfigModel : public HLChannelsModel
{
    Q_OBJECT
public:
    enum Column { EnabledColumn, ModuleColumn, ChannelColumn, CustomNameColumn };

    explicit ZvDinChannelsConfigModel(QObject *parent = nullptr);
};
