/*
 * Declares the relay-output channel over one relay item; typeId() returns the same string as the
 * static typeIdentifier(), so the type can be matched without an instance.
 */
#pragma once

#include "hlconfig/hlconfigdevicechannel.h"

namespace XwMeas {
class ZvDoutChannelConfig;
}

// A relay output of a module, numbered within its relay kind.
class HLConfigChannelZvDout : public HLConfigDeviceChannel
{
    Q_OBJECT
public:
    // Takes its channel number from the item once; nothing later renumbers it.
    HLConfigChannelZvDout(HLConfigDeviceChannelSource *source, XwMeas::ZvDoutChannelConfig *item);

    static QString typeIdentifier() { return QStringLiteral("ZvDout"); }

    XwMeas::ZvDoutChannelConfig *doutConfig() const { return m_item; }

    const HLConfigChannelDirection *direction() const override;
    const HLChannelDataType *dataType() const override;
    QString typeId() const override { return typeIdentifier(); }
    QString defaultName() const override;
    bool isEnabled() const override { return itemEnabled(); }

protected:
    HLConfigDeviceChannelDataDescr *createDataDescr() override;
    bool readItemEnabled() const override;

private:
    // The relay item, read for the enabled flag and for the kind's display name.
    XwMeas::ZvDoutChannelConfig *m_item;
};
