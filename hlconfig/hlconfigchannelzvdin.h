#pragma once

#include "hlconfig/hlconfigdevicechannel.h"

namespace XwMeas {
class ZvDinChannelConfig;
}

// A discrete input of a module. Its direction is output, like the relays':
// the module family's tables and filters count on that.
class HLConfigChannelZvDin : public HLConfigDeviceChannel
{
    Q_OBJECT
public:
    HLConfigChannelZvDin(HLConfigDeviceChannelSource *source, XwMeas::ZvDinChannelConfig *item);

    static QString typeIdentifier() { return QStringLiteral("ZvDin"); }

    XwMeas::ZvDinChannelConfig *dinConfig() const { return m_item; }

    const HLConfigChannelDirection *direction() const override;
    const HLChannelDataType *dataType() const override;
    QString typeId() const override { return typeIdentifier(); }
    QString defaultName() const override;
    bool isEnabled() const override { return itemEnabled(); }

protected:
    HLConfigDeviceChannelDataDescr *createDataDescr() override;
    bool readItemEnabled() const override;

private:
    XwMeas::ZvDinChannelConfig *m_item;
};
