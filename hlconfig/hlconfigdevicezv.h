#pragma once

#include <QList>

#include "hlconfig/hlconfigobject.h"

class HLConfigChannel;
class HLConfigChannelZvAcq;
class HLConfigChannelZvDin;
class HLConfigChannelZvDout;
class HLConfigChannelZvEventsCtl;
class HLConfigChannelZvRefsCtl;
class HLConfigDevice;

namespace XwMeas {
class DeviceRef;
class ZvConfig;
}

// The module side of a configured device: turns its module configuration
// into channels and keeps them following it. Nothing of it is stored; it is
// rebuilt from the module configuration.
class HLConfigDeviceZv : public HLConfigObject
{
    Q_OBJECT
public:
    explicit HLConfigDeviceZv(HLConfigDevice *device);
    ~HLConfigDeviceZv() override;
    // Makes the channels and starts following the module configuration;
    // called once the device holds this object, so that references can
    // find their channels through it.
    void build();

    HLConfigDevice *device() const { return m_device; }
    XwMeas::ZvConfig *zvConfig() const;

    const QList<HLConfigChannelZvAcq *> &acqChannels() const { return m_acq; }
    // Low-power relays first, then high-power ones.
    QList<HLConfigChannelZvDout *> doutChannels() const { return m_lp + m_hp; }
    const QList<HLConfigChannelZvDin *> &dinChannels() const { return m_din; }
    HLConfigChannelZvEventsCtl *eventsCtl() const { return m_events; }
    HLConfigChannelZvRefsCtl *refsCtl() const { return m_refs; }

    // "IP: …" or "Net Name: …" after the device's reference kind.
    QString locationText() const;
    // Module type name and location text.
    QString deviceText() const;
    // The same for a module reference alone; empty for other references.
    static QString locationTextFor(const XwMeas::DeviceRef *ref);
    static QString deviceTextFor(const XwMeas::DeviceRef *ref);

protected:
    void loadJson(const QJsonObject &obj, XwError &err) override;
    void saveJson(QJsonObject &obj) const override;

private Q_SLOTS:
    // Channels for items the module's lists gained (a load, or a module type
    // with more channels); the lists never shrink.
    void syncChannels();

private:
    // Where channels of a kind go: before the first channel of the kinds
    // that follow it in the source.
    int insertIndex(const QList<HLConfigChannel *> &following) const;

    HLConfigDevice *m_device;
    QList<HLConfigChannelZvAcq *> m_acq;
    QList<HLConfigChannelZvDout *> m_lp;
    QList<HLConfigChannelZvDout *> m_hp;
    QList<HLConfigChannelZvDin *> m_din;
    HLConfigChannelZvEventsCtl *m_events = nullptr;
    HLConfigChannelZvRefsCtl *m_refs = nullptr;
};
