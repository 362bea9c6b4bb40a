#pragma once

#include "editors/zvacqchannelsconfigviewwidget.h"

// The table "Transducer": connection, signal range, circuit checks, scale
// factor and measuring range of each channel's sensor.
class ZvAcqChannelsConfigTransducerViewWidget : public ZvAcqChannelsConfigViewWidget
{
    Q_OBJECT
public:
    explicit ZvAcqChannelsConfigTransducerViewWidget(QWidget *parent = nullptr);
};
