/*
 * Resolves a module configuration reference to a channel. start() follows the reference and makes
 * the first search; match() connects to the channel's renumbering, modification and enable signals
 * and emits channelDetected, and unmatch() cuts them and emits channelRemoved. offer() and
 * withdraw() report arriving and leaving channels.
 */
#include "hlconfig/hlconfigchannelzvref.h"

#include <QCoreApplication>

#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigchannelsctl.h"
#include "hlconfig/hlconfigchannelzvreffilter.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicechannelsource.h"
#include "hlconfig/hlconfigdevicezv.h"
#include "xwmeas/zvconfig.h"

HLConfigChannelZvRef::HLConfigChannelZvRef(HLConfigDeviceZv *owner, XwMeas::ZvConfigRef *ref, QObject *parent)
    : HLConfigObject(owner->config(), parent)
    , m_ref(ref)
    , m_device(owner->device())
{
}

void HLConfigChannelZvRef::start()
{
    // Connected before the first search, and locality cached here, since isLocal() decides how
    // lookForChannel() searches.
    connect(m_ref, &XwMeas::DeviceConfigItem::configChanged, this, &HLConfigChannelZvRef::onRefChanged);
    m_local = m_ref->deviceId().isEmpty();
    lookForChannel();
}

bool HLConfigChannelZvRef::accepts(const HLConfigChannel *channel) const
{
    // Two tests: the channel must sit on the device the reference names, then pass the kind's own
    // test.
    const HLConfigDeviceChannel *deviceChannel = HLConfigChannelZvRefFilter::onNamedDevice(m_ref, m_device, channel);
    return deviceChannel && acceptTarget(deviceChannel);
}

QList<HLConfigChannel *> HLConfigChannelZvRef::candidates() const
{
    if (!m_ref)
        return {};
    if (isLocal())
        return m_device->channelSource()->channels();
    const HLConfigChannelsCtl *ctl = config() ? config()->channelsCtl() : nullptr;
    return ctl ? ctl->channels() : QList<HLConfigChannel *>();
}

void HLConfigChannelZvRef::offer(const QList<HLConfigChannel *> &channels)
{
    // Does nothing while a channel is matched or the reference is gone or invalid, so the first
    // match stays until it is withdrawn or no longer accepted.
    if (m_channel || !m_ref || !m_ref->isValid())
        return;
    for (HLConfigChannel *channel : channels) {
        if (accepts(channel)) {
            match(static_cast<HLConfigDeviceChannel *>(channel));
            return;
        }
    }
}

void HLConfigChannelZvRef::lookForChannel(const QSet<const HLConfigChannel *> &excluded)
{
    if (m_channel || !m_ref || !m_ref->isValid())
        return;
    // A local reference asks the kind for its target directly, then still checks it with
    // accepts().
    if (isLocal()) {
        HLConfigDeviceChannel *target = ownTarget(excluded);
        if (target && accepts(target))
            match(target);
        return;
    }
    QList<HLConfigChannel *> rest = candidates();
    // Channels in excluded are struck from the candidates, so a withdrawn channel is not matched
    // again.
    if (!excluded.isEmpty())
        rest.removeIf([&excluded](HLConfigChannel *c) { return excluded.contains(c); });
    offer(rest);
}

void HLConfigChannelZvRef::withdraw(const QSet<const HLConfigChannel *> &channels)
{
    if (!m_channel || !channels.contains(m_channel))
        return;
    // Unmatch comes first, because lookForChannel() returns at once while a channel is matched.
    unmatch();
    // Another channel of the same device and number may still be there.
    lookForChannel(channels);
}

void HLConfigChannelZvRef::match(HLConfigDeviceChannel *channel)
{
    m_channel = channel;
    // Every connection made here goes to this object, so unmatch() cuts them all with one
    // disconnect.
    connect(channel, &HLConfigDeviceChannel::channelNumberChanged, this, &HLConfigChannelZvRef::onChannelNumberChanged);
    connect(channel, &HLStoredObject::modified, this, &HLConfigChannelZvRef::onChannelChanged);
    connect(channel, &HLConfigChannel::enableStateChanged, this, &HLConfigChannelZvRef::onChannelChanged);
    Q_EMIT channelDetected(channel);
}

void HLConfigChannelZvRef::unmatch()
{
    HLConfigDeviceChannel *old = m_channel;
    if (!old)
        return;
    disconnect(old, nullptr, this, nullptr);
    // Cleared before channelRemoved is emitted, so handlers already see no match.
    m_channel = nullptr;
    Q_EMIT channelRemoved(old);
}

void HLConfigChannelZvRef::onRefChanged()
{
    const bool local = m_ref->deviceId().isEmpty();
    if (local != m_local) {
        m_local = local;
        Q_EMIT localityChanged(local);
    }
    // A match the changed reference no longer accepts is dropped before the new search; a match it
    // still accepts is kept.
    if (m_channel && !accepts(m_channel))
        unmatch();
    lookForChannel();
}

void HLConfigChannelZvRef::onChannelNumberChanged(int num)
{
    // Example: an earlier event is removed and the matched channel goes from 4 to 3; the reference
    // is set to 3 so it still names that event.
    if (m_ref)
        followNumber(num);
}

void HLConfigChannelZvRef::onChannelChanged()
{
    if (m_channel)
        Q_EMIT channelParamsChanged(m_channel);
}

void HLConfigChannelZvRef::detach()
{
    if (m_ref)
        disconnect(m_ref, nullptr, this, nullptr);
    m_ref = nullptr;
    m_local = true;
    if (m_channel)
        disconnect(m_channel, nullptr, this, nullptr);
    m_channel = nullptr;
}

QString HLConfigChannelZvRef::deviceIdFor(const HLConfigDevice *device) const
{
    // Empty for the own device and for any device without a module configuration.
    if (device == m_device || !device->zvObject() || !device->zvObject()->zvConfig())
        return QString();
    return device->zvObject()->zvConfig()->deviceId();
}

QString HLConfigChannelZvRef::deviceText() const
{
    if (isLocal())
        return QCoreApplication::translate("HLConfigChannelZvRef", "<Local>");
    if (m_channel)
        return m_channel->device()->displayName();
    return m_ref->deviceId();
}

QString HLConfigChannelZvRef::fullText() const
{
    if (!m_ref || !m_ref->isValid())
        return QString();
    // Example: a local event reference numbered 2 gives "<Local>, Event 3" while nothing is
    // matched.
    return QStringLiteral("%1, %2").arg(deviceText(), channelText());
}

void HLConfigChannelZvRef::loadJson(const QJsonObject &obj, XwError &err)
{
    Q_UNUSED(obj);
    Q_UNUSED(err);
}

void HLConfigChannelZvRef::saveJson(QJsonObject &obj) const
{
    Q_UNUSED(obj);
}
