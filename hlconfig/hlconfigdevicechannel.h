#pragma once

#include "hlconfig/hlconfigchannel.h"

class HLConfigDevice;
class HLConfigDeviceChannelSource;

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

Q_SIGNALS:
    void channelNumberChanged(int num);

public Q_SLOTS:
    void setChannelNumber(int num);

protected:
    // The enabled value of the channel's configuration item, as last seen.
    bool itemEnabled() const { return m_itemEnabled; }
    // Called on every change of the item: a changed enabled value is stored
    // and announced; every call marks the channel modified, so changes of
    // the module configuration reach the document.
    void itemChanged(bool enabled);
    void initItemEnabled(bool enabled) { m_itemEnabled = enabled; }

private:
    HLConfigDevice *m_device;
    int m_number;
    bool m_itemEnabled = false;
};
