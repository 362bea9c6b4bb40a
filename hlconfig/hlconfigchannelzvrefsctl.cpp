/*
 * Keeps, for one module, a resolved object for each measurement or event reference in the module
 * configuration's registry, in registry order. It builds these from the registry's current
 * content, then follows additions and removals. Channel changes are routed by locality: the
 * device's own channel source feeds local references, and the document's channel controller feeds
 * remote ones, but only while m_remote counts at least one remote reference. New channels are
 * offered only to unmatched references, and removals are passed only to matched ones.
 */
#include "hlconfig/hlconfigchannelzvrefsctl.h"

#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigchannelsctl.h"
#include "hlconfig/hlconfigchannelzvrefevent.h"
#include "hlconfig/hlconfigchannelzvrefmeas.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicechannelsource.h"
#include "hlconfig/hlconfigdevicezv.h"
#include "xwmeas/zvconfig.h"
#include "xwmeas/zvconfigrefctl.h"
#include "xwmeas/zvconfigrefevent.h"
#include "xwmeas/zvconfigrefmeas.h"

HLConfigChannelZvRefsCtl::HLConfigChannelZvRefsCtl(HLConfigDeviceZv *owner)
    : HLConfigObject(owner->config(), owner)
    , m_owner(owner)
{
    XwMeas::ZvConfigRefCtl *registry = owner->zvConfig()->refCtl();
    // Existing references are taken before the connections are made. onRefAppend skips duplicates,
    // so a reference seen both ways is resolved once.
    for (XwMeas::ZvConfigRef *ref : registry->refs())
        onRefAppend(ref);
    connect(registry, &XwMeas::ZvConfigRefCtl::refAppend, this, &HLConfigChannelZvRefsCtl::onRefAppend);
    connect(registry, &XwMeas::ZvConfigRefCtl::refRemoved, this, &HLConfigChannelZvRefsCtl::onRefRemoved);
    HLConfigDeviceChannelSource *source = owner->device()->channelSource();
    connect(source, &HLConfigChannelsSource::channelsAppend, this, &HLConfigChannelZvRefsCtl::onOwnChannelsAppend);
    connect(source, &HLConfigChannelsSource::channelsRemoved, this, &HLConfigChannelZvRefsCtl::onOwnChannelsRemoved);
    watchDocument();
}

void HLConfigChannelZvRefsCtl::watchDocument()
{
    // Every device has a controller, so one listening to the document's
    // channels without need would make each device added cost a call per
    // device already there.
    HLConfigChannelsCtl *ctl = config() ? config()->channelsCtl() : nullptr;
    const bool watch = ctl && m_remote > 0;
    // Connections are made or dropped only when the wanted state changes, so repeated calls never
    // connect twice.
    if (watch == m_watchingDocument)
        return;
    m_watchingDocument = watch;
    if (watch) {
        connect(ctl, &HLConfigChannelsCtl::channelsAppend, this, &HLConfigChannelZvRefsCtl::onDocChannelsAppend);
        connect(ctl, &HLConfigChannelsCtl::channelsRemoved, this, &HLConfigChannelZvRefsCtl::onDocChannelsRemoved);
    } else if (ctl) {
        // Drops every connection from the controller to this object. In this code those are only
        // the two made above.
        disconnect(ctl, nullptr, this, nullptr);
    }
}

void HLConfigChannelZvRefsCtl::offer(bool local, const QList<HLConfigChannel *> &channels)
{
    for (HLConfigChannelZvRef *ref : std::as_const(m_refs)) {
        // Matched references keep their target and are not offered new channels.
        if (ref->isLocal() == local && !ref->channel())
            ref->offer(channels);
    }
}

void HLConfigChannelZvRefsCtl::withdraw(bool local, const QList<HLConfigChannel *> &channels)
{
    QSet<const HLConfigChannel *> gone;
    for (HLConfigChannelZvRef *ref : std::as_const(m_refs)) {
        if (ref->isLocal() != local || !ref->channel())
            continue;
        // The set is built once, on the first matched reference of this locality, so removals that
        // touch none of them cost nothing.
        if (gone.isEmpty())
            gone = QSet<const HLConfigChannel *>(channels.cbegin(), channels.cend());
        ref->withdraw(gone);
    }
}

void HLConfigChannelZvRefsCtl::onOwnChannelsAppend(const QList<HLConfigChannel *> &channels)
{
    offer(true, channels);
}

void HLConfigChannelZvRefsCtl::onOwnChannelsRemoved(const QList<HLConfigChannel *> &channels)
{
    withdraw(true, channels);
}

void HLConfigChannelZvRefsCtl::onDocChannelsAppend(const QList<HLConfigChannel *> &channels)
{
    offer(false, channels);
}

void HLConfigChannelZvRefsCtl::onDocChannelsRemoved(const QList<HLConfigChannel *> &channels)
{
    withdraw(false, channels);
}

void HLConfigChannelZvRefsCtl::onLocalityChanged(bool local)
{
    // For example, with two remote references and one turning local, the count goes from 2 to 1
    // and watching continues. At 0 it stops.
    m_remote += local ? -1 : 1;
    watchDocument();
}

QList<HLConfigChannelZvRef *> HLConfigChannelZvRefsCtl::refs() const
{
    QList<HLConfigChannelZvRef *> result;
    result.reserve(m_order.size());
    // m_order keeps registry order, which the hash does not.
    for (const XwMeas::ZvConfigRef *ref : m_order)
        result.append(m_refs.value(ref));
    return result;
}

void HLConfigChannelZvRefsCtl::onRefAppend(XwMeas::ZvConfigRef *ref)
{
    // A repeated append is ignored, keeping one resolved object per reference.
    if (m_refs.contains(ref))
        return;
    HLConfigChannelZvRef *resolved = nullptr;
    if (auto *meas = qobject_cast<XwMeas::ZvConfigRefMeas *>(ref))
        resolved = new HLConfigChannelZvRefMeas(m_owner, meas, this);
    else if (auto *event = qobject_cast<XwMeas::ZvConfigRefEvent *>(ref))
        resolved = new HLConfigChannelZvRefEvent(m_owner, event, this);
    // References of other kinds get no object and are neither ordered nor counted.
    if (!resolved)
        return;
    m_order.append(ref);
    m_refs.insert(ref, resolved);
    // Counted before watchDocument, so the first remote reference starts watching at once.
    m_remote += resolved->isLocal() ? 0 : 1;
    connect(resolved, &HLConfigChannelZvRef::localityChanged, this, &HLConfigChannelZvRefsCtl::onLocalityChanged);
    watchDocument();
}

void HLConfigChannelZvRefsCtl::onRefRemoved(XwMeas::ZvConfigRef *ref)
{
    // Taken out of the map first, so no later offer or withdraw reaches the object being deleted.
    HLConfigChannelZvRef *resolved = m_refs.take(ref);
    if (!resolved)
        return;
    m_order.removeOne(ref);
    // Because onLocalityChanged adjusts the count on every change, the current locality is what
    // this reference contributed.
    m_remote -= resolved->isLocal() ? 0 : 1;
    watchDocument();
    // The configuration reference may be gone before the event loop runs.
    resolved->detach();
    resolved->deleteLater();
}

void HLConfigChannelZvRefsCtl::loadJson(const QJsonObject &obj, XwError &err)
{
    // Nothing is read or written. The resolved references are rebuilt from the module
    // configuration's registry.
    Q_UNUSED(obj);
    Q_UNUSED(err);
}

void HLConfigChannelZvRefsCtl::saveJson(QJsonObject &obj) const
{
    Q_UNUSED(obj);
}
