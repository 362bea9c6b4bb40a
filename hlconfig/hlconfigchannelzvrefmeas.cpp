/*
 * Resolves a measurement reference of a module configuration to a measurement channel, and writes
 * a chosen channel back into that reference. acceptTarget shares its test with the measurement
 * filter through isTarget. ownTarget searches the own device's acquisition channels directly.
 * followNumber tracks renumbering of the matched channel. bindTo and unbind edit the configuration
 * reference itself, and channelText reads either the matched channel or the stored reference.
 */
#include "hlconfig/hlconfigchannelzvrefmeas.h"

#include <QCoreApplication>

#include "hlconfig/hlconfigchannelzvacq.h"
#include "hlconfig/hlconfigchannelzvmeas.h"
#include "hlconfig/hlconfigchannelzvrefmeasfilter.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicezv.h"
#include "xwmeas/zvconfigrefmeas.h"
#include "xwmeas/zvmeasconfig.h"
#include "xwmeas/zvmeastype.h"

HLConfigChannelZvRefMeas::HLConfigChannelZvRefMeas(HLConfigDeviceZv *owner, XwMeas::ZvConfigRefMeas *ref,
                                                   QObject *parent)
    : HLConfigChannelZvRef(owner, ref, parent)
{
    // Called in this constructor's body, where virtual calls already reach the overrides of this
    // class.
    start();
}

XwMeas::ZvConfigRefMeas *HLConfigChannelZvRefMeas::measRef() const
{
    return static_cast<XwMeas::ZvConfigRefMeas *>(configRef());
}

HLConfigChannelZvMeas *HLConfigChannelZvRefMeas::measChannel() const
{
    return qobject_cast<HLConfigChannelZvMeas *>(channel());
}

QString HLConfigChannelZvRefMeas::channelText() const
{
    const XwMeas::ZvConfigRefMeas *ref = measRef();
    if (const HLConfigChannelZvMeas *meas = measChannel()) {
        const QString acq = meas->acqChannel() ? meas->acqChannel()->shortName() : QString();
        // With a match, the text comes from the live channel as "<acq short name>: <measurement
        // display name>". Without an acquisition channel, the left part is empty.
        return QStringLiteral("%1: %2").arg(acq, meas->measConfig()->displayName());
    }
    if (!ref)
        return QString();
    // Unmatched: the stored zero-based channel number is shown counted from one. For example,
    // channel 2 gives "Channel 3: <type name>". The type name is empty when the reference has no
    // type.
    const QString acq = QStringLiteral("%1 %2").arg(QCoreApplication::translate("HLConfigChannelZvAcq", "Channel"),
                                                    QString::number(ref->channel() + 1));
    return QStringLiteral("%1: %2").arg(acq, ref->measType() ? ref->measType()->displayName() : QString());
}

bool HLConfigChannelZvRefMeas::bindTo(HLConfigDeviceChannel *channel)
{
    auto *meas = qobject_cast<HLConfigChannelZvMeas *>(channel);
    XwMeas::ZvConfigRefMeas *ref = measRef();
    // Every check comes before any setter, so a refused channel leaves the reference untouched.
    if (!ref || !meas || !meas->acqChannel() || !meas->device()->zvObject())
        return false;
    // Another module must be nameable, or the reference would point home.
    const QString deviceId = deviceIdFor(meas->device());
    if (deviceId.isEmpty() && meas->device() != ownDevice())
        return false;
    // The id from deviceIdFor is stored as is. An empty one was let through only for the own
    // device.
    ref->setDeviceId(deviceId);
    ref->setChannel(meas->acqChannel()->channelNumber());
    ref->setMeasNum(meas->channelNumber());
    ref->setMeasType(meas->measConfig()->type());
    // Valid is set last, once device, channel, number and type are all written.
    ref->setValid(true);
    return true;
}

void HLConfigChannelZvRefMeas::unbind()
{
    // Only the valid flag drops. Channel, number and type stay, and the fallback of channelText
    // still reads them.
    if (XwMeas::ZvConfigRefMeas *ref = measRef())
        ref->setValid(false);
}

void HLConfigChannelZvRefMeas::followNumber(int num)
{
    // Only the measurement number moves; the acquisition channel number stays.
    measRef()->setMeasNum(num);
}

HLConfigChannelZvRefFilter *HLConfigChannelZvRefMeas::createFilter(QObject *parent) const
{
    // The filter gets this reference and the own device, so it applies the same device checks and
    // isTarget as this class.
    return new HLConfigChannelZvRefMeasFilter(measRef(), ownDevice(), parent);
}

bool HLConfigChannelZvRefMeas::acceptTarget(const HLConfigDeviceChannel *channel) const
{
    return HLConfigChannelZvRefMeasFilter::isTarget(measRef(), channel);
}

HLConfigDeviceChannel *HLConfigChannelZvRefMeas::ownTarget(const QSet<const HLConfigChannel *> &excluded) const
{
    const XwMeas::ZvConfigRefMeas *ref = measRef();
    const HLConfigDeviceZv *zv = ownDevice()->zvObject();
    if (!ref || !zv)
        return nullptr;
    // In the source each acquisition channel is followed by its measurements.
    for (const HLConfigChannelZvAcq *acq : zv->acqChannels()) {
        if (acq->channelNumber() != ref->channel())
            continue;
        for (HLConfigChannelZvMeas *meas : acq->measChannels()) {
            // The first measurement with the stored number under a matching acquisition channel,
            // skipping excluded ones. Unlike isTarget, no type is compared here.
            if (meas->channelNumber() == ref->measNum() && !excluded.contains(meas))
                return meas;
        }
    }
    return nullptr;
}
