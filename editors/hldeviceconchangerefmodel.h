#pragma once

#include "editors/hldeviceconbasemodel.h"

// The detected devices to choose a configuration entry's new reference from.
class HLDeviceConChangeRefModel : public HLDeviceConBaseModel
{
    Q_OBJECT
public:
    explicit HLDeviceConChangeRefModel(QObject *parent = nullptr);

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};
