#pragma once

#include "editors/hldeviceconbasemodel.h"

// The detected devices of the synchronisation dialog, to be ticked for
// adding. A device the configuration already has cannot be ticked: adding it
// again could only fail.
class HLDeviceConAppendModel : public HLDeviceConBaseModel
{
    Q_OBJECT
public:
    explicit HLDeviceConAppendModel(QObject *parent = nullptr);

    bool hasCheckBoxes() const override { return true; }
    bool isCheckable(const HLDeviceConItem *item) const override;
    QList<QSharedPointer<HLConfigDeviceStateRef>> checkedStates() const;

Q_SIGNALS:
    void checkDevsStateChanged();

protected:
    void configChanged() override;
};
