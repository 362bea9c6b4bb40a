#pragma once

#include <QPointer>

#include "hlconfig/hlconfigchannelsfilter.h"
#include "xwmeas/zvconfigref.h"

class HLConfigDevice;
class HLConfigDeviceChannel;


// Accepts the channel a module configuration reference points at: the
// reference is valid, the channel is a module's device channel, on the
// device the reference names (its own device when it names none), and the
// kind agrees.
class HLConfigChannelZvRefFilter : public HLConfigChannelsFilter
{
    Q_OBJECT
public:
    HLConfigChannelZvRefFilter(const XwMeas::ZvConfigRef *ref, const HLConfigDevice *ownDevice, QObject *parent = nullptr);

    bool accept(const HLConfigChannel *channel) const override;

protected:
    virtual bool acceptTarget(const HLConfigDeviceChannel *channel) const = 0;

private:
    QPointer<const XwMeas::ZvConfigRef> m_ref;
    const HLConfigDevice *m_ownDevice;
};
