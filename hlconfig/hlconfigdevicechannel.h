#pragma once

#include "hlconfig/hlconfigchannel.h"

class HLConfigDevice;
class HLConfigDeviceChannelDataDescr;
class HLConfigDeviceChannelSource;

namespace XwMeas {
class DeviceConfigItem;
}

// A channel of a configured device, known by its number within its kind.
class HLConfigDeviceChannel : public HLConfigChannel
{
    Q_OBJECT
public:
    HLConfigDeviceChannel(HLConfigDeviceChannelSource *source, int number);

    HLConfigDevice *device() const { return m_device; }
    int channelNumber() const { return m_number; }
    // The number as shown: counted from 1 in documents of version 2 on.
    QString channelNumberText() const;

    // Type id and number text, e.g. "ZvInAcq1".
    QString instanceName() const override;
    // The device's custom path, ". " and defaultName().
    QString pathName() const override;
    // Made on first use: most channels are never asked.
    HLConfigChannelDataDescr *dataDescr() const final;

Q_SIGNALS:
    void channelNumberChanged(int num);

public Q_SLOTS:
    void setChannelNumber(int num);

protected:
    virtual HLConfigDeviceChannelDataDescr *createDataDescr() = 0;
    // Follows the channel's configuration item: on every change of it the
    // description (once made) announces new ranges and units, a changed
    // enabled value is stored and announced, and the channel is marked
    // modified, so changes of the module configuration reach the document.
    void followItem(XwMeas::DeviceConfigItem *item);
    // The item's enabled value now; items without one keep the last seen.
    virtual bool readItemEnabled() const { return m_itemEnabled; }
    // The enabled value of the channel's configuration item, as last seen.
    bool itemEnabled() const { return m_itemEnabled; }

private:
    void onItemChanged();

    HLConfigDevice *m_device;
    int m_number;
    bool m_itemEnabled = false;
    mutable HLConfigDeviceChannelDataDescr *m_descr = nullptr;
};
