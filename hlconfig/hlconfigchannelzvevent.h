/*
 * Declares the event channel over one event item; the events controller creates one per event, and
 * typeId() returns the static identifier.
 */
#pragma once

#include "hlconfig/hlconfigdevicechannel.h"

namespace XwMeas {
class ZvEventConfig;
}

// An event of a module, numbered like the event.
class HLConfigChannelZvEvent : public HLConfigDeviceChannel
{
    Q_OBJECT
public:
    // Takes its first number from the item; later renumbering follows the item's signal.
    HLConfigChannelZvEvent(HLConfigDeviceChannelSource *source, XwMeas::ZvEventConfig *item);

    static QString typeIdentifier() { return QStringLiteral("ZvEvent"); }

    // Used by the controller and by event references to tell which event a channel stands for.
    XwMeas::ZvEventConfig *eventConfig() const { return m_item; }

    const HLConfigChannelDirection *direction() const override;
    const HLChannelDataType *dataType() const override;
    QString typeId() const override { return typeIdentifier(); }
    QString defaultName() const override;
    bool isEnabled() const override { return itemEnabled(); }

protected:
    HLConfigDeviceChannelDataDescr *createDataDescr() override;
    bool readItemEnabled() const override;

private:
    XwMeas::ZvEventConfig *m_item;
};
