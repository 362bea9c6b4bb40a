#pragma once

#include <QPointer>

#include "hlconfig/hlconfigchannelsfilter.h"

class HLConfigDevice;
class ZvDeviceFilterSelection;

// Device channels of the selected module, or of every module while none is
// selected; channels that belong to no module never pass.
class ZvChannelFilterDevice : public HLConfigChannelsFilter
{
    Q_OBJECT
public:
    explicit ZvChannelFilterDevice(QObject *parent = nullptr);

    bool accept(const HLConfigChannel *channel) const override;
    HLConfigDevice *device() const { return m_device; }
    // Takes the selection's module now and follows it from then on.
    void follow(ZvDeviceFilterSelection *selection);

public Q_SLOTS:
    void selectDevice(HLConfigDevice *dev);

private:
    QPointer<HLConfigDevice> m_device;
    QPointer<ZvDeviceFilterSelection> m_selection;
};
