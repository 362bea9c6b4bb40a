#pragma once

#include <QHash>
#include <QList>

#include "hlconfig/hlconfigobject.h"

class HLConfigChannelZvRef;
class HLConfigDeviceZv;

namespace XwMeas {
class ZvConfigRef;
}

// Keeps one resolved reference per configuration reference of the module.
class HLConfigChannelZvRefsCtl : public HLConfigObject
{
    Q_OBJECT
public:
    explicit HLConfigChannelZvRefsCtl(HLConfigDeviceZv *owner);

    QList<HLConfigChannelZvRef *> refs() const;
    HLConfigChannelZvRef *refFor(const XwMeas::ZvConfigRef *ref) const { return m_refs.value(ref); }

private Q_SLOTS:
    void onRefAppend(XwMeas::ZvConfigRef *ref);
    void onRefRemoved(XwMeas::ZvConfigRef *ref);

protected:
    void loadJson(const QJsonObject &obj, XwError &err) override;
    void saveJson(QJsonObject &obj) const override;

private:
    HLConfigDeviceZv *m_owner;
    QList<const XwMeas::ZvConfigRef *> m_order;
    QHash<const XwMeas::ZvConfigRef *, HLConfigChannelZvRef *> m_refs;
};
