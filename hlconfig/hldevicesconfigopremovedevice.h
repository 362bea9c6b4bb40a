#pragma once

#include <QJsonObject>
#include <QList>

#include "hlconfig/hldeviceconfigop.h"

// Keeps each removed device's full JSON, so an undo brings back its id,
// name, enabled flag and module configuration.
class HLDevicesConfigOpRemoveDevice : public HLDeviceConfigOp
{
public:
    explicit HLDevicesConfigOpRemoveDevice(const HLConfigDevice *device);
    QString text() const override;
    void apply(HLConfig *config, XwError &err) override;
    void revert(HLConfig *config, XwError &err) override;

private:
    void snapshot(const HLConfigDevice *device);

    struct Snapshot
    {
        Descriptor desc;
        QJsonObject json;
    };
    QList<Snapshot> m_snapshot;
    // Where the removed device stood among the top-level devices.
    int m_position = -1;
};
