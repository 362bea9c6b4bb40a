#pragma once

#include <QHash>
#include <QSet>
#include <QList>

#include "hlconfig/hlconfigobject.h"

class HLConfigChannel;
class HLConfigChannelZvRef;
class HLConfigDeviceZv;

namespace XwMeas {
class ZvConfigRef;
}

// Keeps one resolved reference per configuration reference of the module,
// and tells them which channels come and go: the device's own for local
// references, the document's for those naming another device.
class HLConfigChannelZvRefsCtl : public HLConfigObject
{
    Q_OBJECT
public:
    explicit HLConfigChannelZvRefsCtl(HLConfigDeviceZv *owner);

    QList<HLConfigChannelZvRef *> refs() const;
    HLConfigChannelZvRef *refFor(const XwMeas::ZvConfigRef *ref) const { return m_refs.value(ref); }
    // Whether a reference names another device.
    bool hasRemoteRefs() const { return m_remote > 0; }

private Q_SLOTS:
    void onRefAppend(XwMeas::ZvConfigRef *ref);
    void onRefRemoved(XwMeas::ZvConfigRef *ref);
    void onOwnChannelsAppend(const QList<HLConfigChannel *> &channels);
    void onOwnChannelsRemoved(const QList<HLConfigChannel *> &channels);
    void onDocChannelsAppend(const QList<HLConfigChannel *> &channels);
    void onDocChannelsRemoved(const QList<HLConfigChannel *> &channels);
    void onLocalityChanged(bool local);

protected:
    void loadJson(const QJsonObject &obj, XwError &err) override;
    void saveJson(QJsonObject &obj) const override;

private:
    void offer(bool local, const QList<HLConfigChannel *> &channels);
    void withdraw(bool local, const QList<HLConfigChannel *> &channels);
    // Follows the document's channels exactly while a reference names
    // another device.
    void watchDocument();

    HLConfigDeviceZv *m_owner;
    QList<const XwMeas::ZvConfigRef *> m_order;
    QHash<const XwMeas::ZvConfigRef *, HLConfigChannelZvRef *> m_refs;
    // References naming another device; most documents have none, and then
    // changes of the document's channels need no look at all.
    int m_remote = 0;
    bool m_watchingDocument = false;
};
