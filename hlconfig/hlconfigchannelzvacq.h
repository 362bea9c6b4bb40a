#pragma once

#include "hlconfig/hlconfigdevicechannel.h"

class HLConfigChannelZvMeas;

namespace XwMeas {
class ZvAcqChannelConfig;
class ZvMeasConfig;
}

// An acquisition channel of a module. It places itself in its source and
// keeps its measurements' channels right after it, in number order.
class HLConfigChannelZvAcq : public HLConfigDeviceChannel
{
    Q_OBJECT
public:
    // Inserts itself into the source at `index` (negative: at the end), then
    // its measurement channels after it.
    HLConfigChannelZvAcq(HLConfigDeviceChannelSource *source, XwMeas::ZvAcqChannelConfig *acq, int index = -1);

    static QString typeIdentifier() { return QStringLiteral("ZvInAcq"); }

    XwMeas::ZvAcqChannelConfig *acqConfig() const { return m_acq; }
    // In measurement number order.
    const QList<HLConfigChannelZvMeas *> &measChannels() const { return m_meas; }
    HLConfigChannelZvMeas *measChannel(const XwMeas::ZvMeasConfig *meas) const;

    const HLConfigChannelDirection *direction() const override;
    const HLChannelDataType *dataType() const override;
    QString typeId() const override { return typeIdentifier(); }
    // "Channel <number + 1>".
    QString defaultName() const override;
    bool isEnabled() const override { return itemEnabled(); }

protected:
    HLConfigDeviceChannelDataDescr *createDataDescr() override;
    bool readItemEnabled() const override;

private Q_SLOTS:
    void onMeasAppend(XwMeas::ZvMeasConfig *meas);
    void onMeasRemoved(XwMeas::ZvMeasConfig *meas);

private:
    XwMeas::ZvAcqChannelConfig *m_acq;
    QList<HLConfigChannelZvMeas *> m_meas;
};
