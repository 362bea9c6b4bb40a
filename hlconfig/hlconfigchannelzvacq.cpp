/*
 * Represents an acquisition channel and keeps one measurement channel per measurement of it,
 * placed in the source right after the acquisition channel and ordered by number. The constructor
 * connects the measurement signals, adds itself to the source, then replays the existing
 * measurements through onMeasAppend(). m_meas keeps those measurement channels sorted by number,
 * and its index gives each one's offset after this channel.
 */
#include "hlconfig/hlconfigchannelzvacq.h"

#include <QCoreApplication>

#include "hlconfig/hlchanneldatatype.h"
#include "hlconfig/hlconfigchanneldirection.h"
#include "hlconfig/hlconfigchannelzvacqdatadescr.h"
#include "hlconfig/hlconfigchannelzvmeas.h"
#include "hlconfig/hlconfigdevicechannelsource.h"
#include "xwmeas/zvacqchannelconfig.h"

HLConfigChannelZvAcq::HLConfigChannelZvAcq(HLConfigDeviceChannelSource *source, XwMeas::ZvAcqChannelConfig *acq,
                                           int index)
    : HLConfigDeviceChannel(source, acq->number())
    , m_acq(acq)
{
    followItem(acq);
    connect(acq, &XwMeas::ZvAcqChannelConfig::measAppend, this, &HLConfigChannelZvAcq::onMeasAppend);
    connect(acq, &XwMeas::ZvAcqChannelConfig::measRemoved, this, &HLConfigChannelZvAcq::onMeasRemoved);
    // Must precede the replay below: onMeasAppend() looks up this channel's source index to place
    // measurement channels after it.
    source->addChannel(this, index);
    for (XwMeas::ZvMeasConfig *meas : acq->measurements())
        onMeasAppend(meas);
}

HLConfigChannelZvMeas *HLConfigChannelZvAcq::measChannel(const XwMeas::ZvMeasConfig *meas) const
{
    for (HLConfigChannelZvMeas *channel : m_meas) {
        if (channel->measConfig() == meas)
            return channel;
    }
    return nullptr;
}

const HLConfigChannelDirection *HLConfigChannelZvAcq::direction() const
{
    return HLConfigChannelDirection::input();
}

HLConfigDeviceChannelDataDescr *HLConfigChannelZvAcq::createDataDescr()
{
    return new HLConfigChannelZvAcqDataDescr(this);
}

QString HLConfigChannelZvAcq::defaultName() const
{
    // Numbers are shown one-based: channel number 0 gives "Channel 1", with the word translated.
    return QStringLiteral("%1 %2").arg(QCoreApplication::translate("HLConfigChannelZvAcq", "Channel"),
                                       QString::number(channelNumber() + 1));
}

bool HLConfigChannelZvAcq::readItemEnabled() const
{
    return m_acq->isEnabled();
}

void HLConfigChannelZvAcq::onMeasAppend(XwMeas::ZvMeasConfig *meas)
{
    // A measurement that already has a channel is ignored.
    if (measChannel(meas))
        return;
    // After the last measurement whose number is not greater.
    qsizetype at = 0;
    // Numbers [0, 2, 5] and a new measurement numbered 3 give at 2; with this channel at source
    // index 4, the new one goes to index 7, and it is appended if this channel is not in the
    // source.
    while (at < m_meas.size() && m_meas.at(at)->channelNumber() <= meas->number())
        ++at;
    auto *channel = new HLConfigChannelZvMeas(this, meas);
    m_meas.insert(at, channel);
    const qsizetype own = source()->channels().indexOf(this);
    source()->addChannel(channel, own < 0 ? -1 : int(own + 1 + at));
}

void HLConfigChannelZvAcq::onMeasRemoved(XwMeas::ZvMeasConfig *meas)
{
    HLConfigChannelZvMeas *channel = measChannel(meas);
    if (!channel)
        return;
    m_meas.removeOne(channel);
    source()->removeChannel(channel);
}

const HLChannelDataType *HLConfigChannelZvAcq::dataType() const
{
    return HLChannelDataType::zvAcq();
}
