#include "hlconfig/hlconfigchannelzvrefmeas.h"

#include <QCoreApplication>

#include "hlconfig/hlconfigchannelzvacq.h"
#include "hlconfig/hlconfigchannelzvmeas.h"
#include "hlconfig/hlconfigchannelzvrefmeasfilter.h"
#include "hlconfig/hlconfigdevice.h"
#include "xwmeas/zvconfigrefmeas.h"
#include "xwmeas/zvmeasconfig.h"
#include "xwmeas/zvmeastype.h"

HLConfigChannelZvRefMeas::HLConfigChannelZvRefMeas(HLConfigDeviceZv *owner, XwMeas::ZvConfigRefMeas *ref,
                                                   QObject *parent)
    : HLConfigChannelZvRef(owner, ref, parent)
{
    start(new HLConfigChannelZvRefMeasFilter(ref, ownDevice()));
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
        return QStringLiteral("%1: %2").arg(acq, meas->measConfig()->displayName());
    }
    if (!ref)
        return QString();
    const QString acq = QStringLiteral("%1 %2").arg(QCoreApplication::translate("HLConfigChannelZvAcq", "Channel"),
                                                    QString::number(ref->channel() + 1));
    return QStringLiteral("%1: %2").arg(acq, ref->measType() ? ref->measType()->displayName() : QString());
}

bool HLConfigChannelZvRefMeas::bindTo(HLConfigDeviceChannel *channel)
{
    auto *meas = qobject_cast<HLConfigChannelZvMeas *>(channel);
    XwMeas::ZvConfigRefMeas *ref = measRef();
    if (!ref || !meas || !meas->acqChannel() || !meas->device()->zvObject())
        return false;
    ref->setDeviceId(deviceIdFor(meas->device()));
    ref->setChannel(meas->acqChannel()->channelNumber());
    ref->setMeasNum(meas->channelNumber());
    ref->setMeasType(meas->measConfig()->type());
    ref->setValid(true);
    return true;
}

void HLConfigChannelZvRefMeas::unbind()
{
    if (XwMeas::ZvConfigRefMeas *ref = measRef())
        ref->setValid(false);
}

void HLConfigChannelZvRefMeas::followNumber(int num)
{
    measRef()->setMeasNum(num);
}
