#pragma once

#include <QList>

#include "hlconfig/hlconfigobject.h"

class HLConfigChannelZvEvent;
class HLConfigDeviceZv;

namespace XwMeas {
class ZvEventConfig;
}

// Keeps one event channel per event of the module, in the module's order,
// at the end of the device's channel source.
class HLConfigChannelZvEventsCtl : public HLConfigObject
{
    Q_OBJECT
public:
    explicit HLConfigChannelZvEventsCtl(HLConfigDeviceZv *owner);

    const QList<HLConfigChannelZvEvent *> &channels() const { return m_channels; }
    HLConfigChannelZvEvent *channelFor(const XwMeas::ZvEventConfig *event) const;

private Q_SLOTS:
    void onEventAppend(XwMeas::ZvEventConfig *event);
    void onEventRemoved(XwMeas::ZvEventConfig *event);

protected:
    void loadJson(const QJsonObject &obj, XwError &err) override;
    void saveJson(QJsonObject &obj) const override;

private:
    HLConfigDeviceZv *m_owner;
    QList<HLConfigChannelZvEvent *> m_channels;
};
