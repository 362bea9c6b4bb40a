#include "hlconfig/hlconfigchannelzvrefsctl.h"

#include "hlconfig/hlconfigchannelzvrefevent.h"
#include "hlconfig/hlconfigchannelzvrefmeas.h"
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
    for (XwMeas::ZvConfigRef *ref : registry->refs())
        onRefAppend(ref);
    connect(registry, &XwMeas::ZvConfigRefCtl::refAppend, this, &HLConfigChannelZvRefsCtl::onRefAppend);
    connect(registry, &XwMeas::ZvConfigRefCtl::refRemoved, this, &HLConfigChannelZvRefsCtl::onRefRemoved);
}

QList<HLConfigChannelZvRef *> HLConfigChannelZvRefsCtl::refs() const
{
    QList<HLConfigChannelZvRef *> result;
    result.reserve(m_order.size());
    for (const XwMeas::ZvConfigRef *ref : m_order)
        result.append(m_refs.value(ref));
    return result;
}

void HLConfigChannelZvRefsCtl::onRefAppend(XwMeas::ZvConfigRef *ref)
{
    if (m_refs.contains(ref))
        return;
    HLConfigChannelZvRef *resolved = nullptr;
    if (auto *meas = qobject_cast<XwMeas::ZvConfigRefMeas *>(ref))
        resolved = new HLConfigChannelZvRefMeas(m_owner, meas, this);
    else if (auto *event = qobject_cast<XwMeas::ZvConfigRefEvent *>(ref))
        resolved = new HLConfigChannelZvRefEvent(m_owner, event, this);
    if (!resolved)
        return;
    m_order.append(ref);
    m_refs.insert(ref, resolved);
}

void HLConfigChannelZvRefsCtl::onRefRemoved(XwMeas::ZvConfigRef *ref)
{
    HLConfigChannelZvRef *resolved = m_refs.take(ref);
    if (!resolved)
        return;
    m_order.removeOne(ref);
    // The configuration reference may be gone before the event loop runs.
    resolved->detach();
    resolved->deleteLater();
}

void HLConfigChannelZvRefsCtl::loadJson(const QJsonObject &obj, XwError &err)
{
    Q_UNUSED(obj);
    Q_UNUSED(err);
}

void HLConfigChannelZvRefsCtl::saveJson(QJsonObject &obj) const
{
    Q_UNUSED(obj);
}
