#pragma once

#include "editors/zvacqchannelsconfigbasemodel.h"

// The acquisition channels to choose from: Module, Channel, Type, Custom
// name. Its view does not edit.
class ZvAcqChannelSelectionModel : public ZvAcqChannelsConfigBaseModel
{
    Q_OBJECT
public:
    explicit ZvAcqChannelSelectionModel(QObject *parent = nullptr);
};
