#pragma once

#include "editors/zvacqchannelsconfigbasemodel.h"

// "Transducer": Module, Channel, Name, Connection Method, the valid signal
// range, the circuit checks, scale factor, offset and the measuring range.
class ZvAcqChannelsConfigTransducerModel : public ZvAcqChannelsConfigBaseModel
{
    Q_OBJECT
public:
    explicit ZvAcqChannelsConfigTransducerModel(QObject *parent = nullptr);
};
