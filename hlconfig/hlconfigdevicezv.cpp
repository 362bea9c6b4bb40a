/*
 * Adds the module-specific parts to a configured device whose configuration has a ZV part. These
 * are its acquisition, low- and high-power output and digital input channels, plus controllers for
 * event and reference channels. build() creates these once and connects syncChannels to
 * configuration and state-reference changes. Each sync only appends channel objects for
 * configuration entries beyond those already made. Every new channel is inserted ahead of the
 * first existing channel of any later kind, giving the order: acquisition, low-power, high-power,
 * digital inputs, events.
 */
#include "hlconfig/hlconfigdevicezv.h"

#include <QCoreApplication>

#include "hlconfig/hlconfigchannelzvacq.h"
#include "hlconfig/hlconfigchannelzvdin.h"
#include "hlconfig/hlconfigchannelzvdout.h"
#include "hlconfig/hlconfigchannelzvevent.h"
#include "hlconfig/hlconfigchannelzveventsctl.h"
#include "hlconfig/hlconfigchannelzvrefsctl.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicechannelsource.h"
#include "modlink/zvdevicerefipaddr.h"
#include "modlink/zvdevicerefnetsvc.h"
#include "xwmeas/deviceconfig.h"
#include "xwmeas/deviceinfo.h"
#include "xwmeas/devicetypeinfo.h"
#include "xwmeas/zvacqconfig.h"
#include "xwmeas/zvconfig.h"
#include "xwmeas/zvdinconfig.h"
#include "xwmeas/zvdoutconfig.h"

HLConfigDeviceZv::HLConfigDeviceZv(HLConfigDevice *device)
    : HLConfigObject(device->config(), device)
    , m_device(device)
{
}

void HLConfigDeviceZv::build()
{
    // Without a ZV configuration there is nothing to build. A set m_refs means build already ran,
    // so a second call does nothing.
    if (!zvConfig() || m_refs)
        return;
    // Channels are synced before the event controller exists, so on this first sync following()
    // lists no event channels.
    syncChannels();
    m_events = new HLConfigChannelZvEventsCtl(this);
    m_refs = new HLConfigChannelZvRefsCtl(this);
    connect(m_device->deviceConfig().data(), &XwMeas::DeviceConfig::configChanged, this, &HLConfigDeviceZv::syncChannels);
    // A new reference may bring a module type with more channels.
    connect(m_device, &HLConfigDevice::stateRefChanged, this, &HLConfigDeviceZv::syncChannels);
}

int HLConfigDeviceZv::insertIndex(const QList<HLConfigChannel *> &following) const
{
    // Returns the source position of the first listed channel present in the source, or -1 when
    // none of them is there yet.
    const QList<HLConfigChannel *> &all = m_device->channelSource()->channels();
    for (HLConfigChannel *channel : following) {
        const qsizetype at = all.indexOf(channel);
        if (at >= 0)
            return int(at);
    }
    return -1;
}

void HLConfigDeviceZv::syncChannels()
{
    const XwMeas::ZvConfig *zv = zvConfig();
    if (!zv)
        return;
    HLConfigDeviceChannelSource *source = m_device->channelSource();
    // Gives a one-element list with the first channel of a kind, or an empty list.
    const auto firstOf = [](const auto &list) {
        return list.isEmpty() ? QList<HLConfigChannel *>() : QList<HLConfigChannel *>{list.first()};
    };
    // Lists the channels that must stay after a new channel of the given kind: the first of each
    // later kind and all event channels. For example, kind 2 (high-power outputs) gives the first
    // digital input and the events.
    const auto following = [&](int kind) {
        QList<HLConfigChannel *> result;
        if (kind < 1)
            result += firstOf(m_lp);
        if (kind < 2)
            result += firstOf(m_hp);
        if (kind < 3)
            result += firstOf(m_din);
        if (kind < 4 && m_events) {
            for (HLConfigChannelZvEvent *event : m_events->channels())
                result.append(event);
        }
        return result;
    };

    const QList<XwMeas::ZvAcqChannelConfig *> &acq = zv->acq()->channels();
    // Starts at the count already made, so repeated syncs add only new configuration entries. A
    // shrinking configuration leaves existing channel objects in place.
    for (qsizetype i = m_acq.size(); i < acq.size(); ++i)
        m_acq.append(new HLConfigChannelZvAcq(source, acq.at(i), insertIndex(following(0))));
    const QList<XwMeas::ZvDoutChannelConfig *> &lp = zv->dout()->lowPower();
    for (qsizetype i = m_lp.size(); i < lp.size(); ++i) {
        m_lp.append(new HLConfigChannelZvDout(source, lp.at(i)));
        source->addChannel(m_lp.last(), insertIndex(following(1)));
    }
    const QList<XwMeas::ZvDoutChannelConfig *> &hp = zv->dout()->highPower();
    for (qsizetype i = m_hp.size(); i < hp.size(); ++i) {
        m_hp.append(new HLConfigChannelZvDout(source, hp.at(i)));
        source->addChannel(m_hp.last(), insertIndex(following(2)));
    }
    const QList<XwMeas::ZvDinChannelConfig *> &din = zv->din()->channels();
    for (qsizetype i = m_din.size(); i < din.size(); ++i) {
        m_din.append(new HLConfigChannelZvDin(source, din.at(i)));
        source->addChannel(m_din.last(), insertIndex(following(3)));
    }
}

HLConfigDeviceZv::~HLConfigDeviceZv() = default;

XwMeas::ZvConfig *HLConfigDeviceZv::zvConfig() const
{
    const auto cfg = m_device->deviceConfig();
    // A null device configuration gives null.
    return cfg ? cfg->zvConfig() : nullptr;
}

QString HLConfigDeviceZv::locationText() const
{
    return locationTextFor(m_device->reference());
}

QString HLConfigDeviceZv::locationTextFor(const XwMeas::DeviceRef *ref)
{
    // Only IP address and network service references have a location; other kinds give an empty
    // string.
    if (const auto *ip = dynamic_cast<const XwMeas::ZvDeviceRefIpAddr *>(ref))
        return QCoreApplication::translate("HLConfigDeviceZv", "IP: %1").arg(ip->address().toString());
    if (const auto *net = dynamic_cast<const XwMeas::ZvDeviceRefNetSvc *>(ref))
        return QCoreApplication::translate("HLConfigDeviceZv", "Net Name: %1").arg(net->instanceName());
    return QString();
}

QString HLConfigDeviceZv::deviceText() const
{
    return deviceTextFor(m_device->reference());
}

QString HLConfigDeviceZv::deviceTextFor(const XwMeas::DeviceRef *ref)
{
    const QString location = locationTextFor(ref);
    // No location means no device text either, even when the type is known.
    if (location.isEmpty())
        return QString();
    const XwMeas::DeviceTypeInfo *type = ref->info() ? ref->info()->type() : nullptr;
    // A missing type leaves the name part empty, so the text begins with a blank before the
    // parenthesis.
    return QStringLiteral("%1 (%2)").arg(type ? type->typeName() : QString(), location);
}

void HLConfigDeviceZv::loadJson(const QJsonObject &obj, XwError &err)
{
    // Nothing is read or written here; the channels are built from the device configuration.
    Q_UNUSED(obj);
    Q_UNUSED(err);
}

void HLConfigDeviceZv::saveJson(QJsonObject &obj) const
{
    Q_UNUSED(obj);
}
