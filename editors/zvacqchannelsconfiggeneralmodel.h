#pragma once

#include "editors/zvacqchannelsconfigbasemodel.h"

// "General": En, Module, Channel, Type, Custom name.
class ZvAcqChannelsConfigGeneralModel : public ZvAcqChannelsConfigBaseModel
{
    Q_OBJECT
public:
    explicit ZvAcqChannelsConfigGeneralModel(QObject *parent = nullptr);
};
