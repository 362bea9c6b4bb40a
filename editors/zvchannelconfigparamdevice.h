#pragma once

#include <QPointer>

#include "hlconfig/hlconfigdevice.h"
#include "uikit/tableparameter.h"

class HLConfigChannel;

// The "Module" column every channel table shares: the device text of the
// row's module. In the selection dialogs the module the choice is made for
// (the local module) is marked "<Local>".
class ZvChannelConfigParamDevice : public TableParameter<HLConfigChannel *>
{
public:
    QString name() const override;
    int width() const override { return 300; }
    bool isReadOnly(HLConfigChannel *) const override { return true; }
    QVariant displayData(HLConfigChannel *channel, int role) const override;

    void setLocalDevice(HLConfigDevice *device) { m_local = device; }
    HLConfigDevice *localDevice() const { return m_local; }

    // The row's module as the column shows it.
    static QString deviceText(const HLConfigDevice *device, const HLConfigDevice *local = nullptr);

private:
    QPointer<HLConfigDevice> m_local;
};
