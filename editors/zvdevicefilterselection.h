#pragma once

#include <QObject>
#include <QPointer>

#include "hlconfig/hlconfigdevice.h"

// Which module the editor tabs show: one device entry, or null for all.
class ZvDeviceFilterSelection : public QObject
{
    Q_OBJECT
public:
    explicit ZvDeviceFilterSelection(QObject *parent = nullptr);

    HLConfigDevice *device() const { return m_device; }

Q_SIGNALS:
    void deviceSelectionChanged(HLConfigDevice *devCfg);

public Q_SLOTS:
    void setDevice(HLConfigDevice *devCfg);

private:
    QPointer<HLConfigDevice> m_device;
};
