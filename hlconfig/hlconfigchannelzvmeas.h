#pragma once

#include <QPointer>

#include "hlconfig/hlconfigchannelzvacq.h"

namespace XwMeas {
class ZvMeasConfig;
}

// A measurement of an acquisition channel. It is enabled with its
// acquisition channel and numbered like its measurement.
class HLConfigChannelZvMeas : public HLConfigDeviceChannel
{
    Q_OBJECT
public:
    // Placed in the source by its acquisition channel.
    HLConfigChannelZvMeas(HLConfigChannelZvAcq *acqChannel, XwMeas::ZvMeasConfig *meas);

    static QString typeIdentifier() { return QStringLiteral("ZvInMeas"); }

    HLConfigChannelZvAcq *acqChannel() const { return m_acqChannel; }
    XwMeas::ZvMeasConfig *measConfig() const { return m_meas; }

    const HLConfigChannelDirection *direction() const override;
    const HLChannelDataType *dataType() const override;
    QString typeId() const override { return typeIdentifier(); }
    // The measurement number as shown.
    QString defaultName() const override;
    bool isEnabled() const override;

protected:
    HLConfigDeviceChannelDataDescr *createDataDescr() override;

private:
    QPointer<HLConfigChannelZvAcq> m_acqChannel;
    XwMeas::ZvMeasConfig *m_meas;
};
