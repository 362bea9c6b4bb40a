#include "hlconfig/hlconfigchannelzvref.h"

#include <QCoreApplication>

#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigchannelsctl.h"
#include "hlconfig/hlconfigchannelsrefdynamiclist.h"
#include "hlconfig/hlconfigchannelzvreffilter.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicechannel.h"
#include "hlconfig/hlconfigdevicechannelsource.h"
#include "hlconfig/hlconfigdevicezv.h"
#include "xwmeas/zvconfig.h"
#include "xwmeas/zvconfigref.h"

HLConfigChannelZvRef::HLConfigChannelZvRef(HLConfigDeviceZv *owner, XwMeas::ZvConfigRef *ref, QObject *parent)
    : HLConfigObject(owner->config(), parent)
    , m_ref(ref)
    , m_device(owner->device())
{
}

HLConfigChannelZvRef::~HLConfigChannelZvRef() = default;

void HLConfigChannelZvRef::start(HLConfigChannelZvRefFilter *filter)
{
    m_filter = filter;
    m_filter->setParent(this);
    m_list = new HLConfigChannelsRefDynamicList(nullptr, {m_filter}, this);
    connect(m_list, &HLConfigChannelsRefDynamicList::channelsAppend, this, &HLConfigChannelZvRef::updateMatch);
    connect(m_list, &HLConfigChannelsRefDynamicList::channelsRemoved, this, &HLConfigChannelZvRef::updateMatch);
    connect(m_list, &HLConfigChannelsRefDynamicList::channelsMoved, this, &HLConfigChannelZvRef::updateMatch);
    connect(m_ref, &XwMeas::DeviceConfigItem::configChanged, this, &HLConfigChannelZvRef::onRefChanged);
    chooseBase();
    updateMatch();
}

bool HLConfigChannelZvRef::isLocal() const
{
    return !m_ref || m_ref->deviceId().isEmpty();
}

void HLConfigChannelZvRef::chooseBase()
{
    if (!m_list)
        return;
    HLConfigChannelsRef *base = nullptr;
    if (m_ref) {
        if (isLocal())
            base = m_device->channelSource()->allChannelsRef();
        else if (config() && config()->channelsCtl())
            base = config()->channelsCtl()->allChannelsRef();
    }
    m_list->setBaseRef(base);
}

void HLConfigChannelZvRef::onRefChanged()
{
    chooseBase();
    m_filter->setModified();
}

void HLConfigChannelZvRef::updateMatch()
{
    if (m_channel && !m_list->contains(m_channel)) {
        HLConfigDeviceChannel *old = m_channel;
        disconnect(old, nullptr, this, nullptr);
        m_channel = nullptr;
        Q_EMIT channelRemoved(old);
    }
    if (!m_channel && !m_list->channels().isEmpty()) {
        m_channel = qobject_cast<HLConfigDeviceChannel *>(m_list->channels().first());
        if (!m_channel)
            return;
        connect(m_channel, &HLConfigDeviceChannel::channelNumberChanged, this, &HLConfigChannelZvRef::onChannelNumberChanged);
        connect(m_channel, &HLStoredObject::modified, this, &HLConfigChannelZvRef::onChannelChanged);
        connect(m_channel, &HLConfigChannel::enableStateChanged, this, &HLConfigChannelZvRef::onChannelChanged);
        Q_EMIT channelDetected(m_channel);
    }
}

void HLConfigChannelZvRef::onChannelNumberChanged(int num)
{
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
    if (m_channel)
        disconnect(m_channel, nullptr, this, nullptr);
    m_channel = nullptr;
    if (m_list)
        m_list->setBaseRef(nullptr);
}

QString HLConfigChannelZvRef::deviceIdFor(const HLConfigDevice *device) const
{
    if (device == m_device || !device->zvObject() || !device->zvObject()->zvConfig())
        return QString();
    return device->zvObject()->zvConfig()->deviceId();
}

QString HLConfigChannelZvRef::deviceText() const
{
    if (isLocal())
        return QCoreApplication::translate("HLConfigChannelZvRef", "<Local>");
    if (m_channel && m_channel->device()->zvObject())
        return m_channel->device()->zvObject()->deviceText();
    return m_ref->deviceId();
}

QString HLConfigChannelZvRef::fullText() const
{
    if (!m_ref || !m_ref->isValid())
        return QString();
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
