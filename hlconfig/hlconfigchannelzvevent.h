#pragma once

#include "hlconfig/hlconfigdevicechannel.h"

class HLConfigChannelZvEventDataDescr;

namespace XwMeas {
class ZvEventConfig;
}

// An event of a module, numbered like the event.
class HLConfigChannelZvEvent : public HLConfigDeviceChannel
{
    Q_OBJECT
public:
    HLConfigChannelZvEvent(HLConfigDeviceChannelSource *source, XwMeas::ZvEventConfig *item);

    static QString typeIdentifier() { return QStringLiteral("ZvEvent"); }

    XwMeas::ZvEventConfig *eventConfig() const { return m_item; }

    const HLConfigChannelDirection *direction() const override;
    HLConfigChannelDataDescr *dataDescr() const override;
    QString typeId() const override { return typeIdentifier(); }
    QString defaultName() const override;
    bool isEnabled() const override { return itemEnabled(); }

private Q_SLOTS:
    void onConfigChanged();

private:
    XwMeas::ZvEventConfig *m_item;
    HLConfigChannelZvEventDataDescr *m_descr;
};
