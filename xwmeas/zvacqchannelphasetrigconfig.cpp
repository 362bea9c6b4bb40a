/*
 * Holds a channel's phase-trigger settings: a hysteresis threshold child item, an
 * events-per-revolution count and a polarity taken from the shared polarity values. The
 * constructor picks the sign of the threshold from the channel's sensor. saveConfig and loadConfig
 * map the three settings to the "Threshold", "EventsPerRev" and "Polarity" keys.
 */
#include "xwmeas/zvacqchannelphasetrigconfig.h"

#include "xwmeas/xwjson.h"
#include "xwmeas/zvacqchannelconfig.h"
#include "xwmeas/zvacqchannelphasetrigpolarity.h"
#include "xwmeas/zvacqsensorconfig.h"
#include "xwmeas/zvacqsensorcontype.h"
#include "xwmeas/zvconfighystval.h"

namespace XwMeas {

ZvAcqChannelPhaseTrigConfig::ZvAcqChannelPhaseTrigConfig(ZvAcqChannelConfig *channel)
    : ZvConfigItem(channel), m_channel(channel), m_polarity(ZvAcqChannelPhaseTrigPolarities::projection())
{
    // The threshold goes negative only when there is a sensor and its first allowed connection
    // type needs a negative supply; with no sensor or no allowed types it stays at +12.
    bool negative = false;
    if (channel && channel->sensor()) {
        const QList<const ZvAcqSensorConType *> allowed = channel->sensor()->allowedConTypes();
        negative = !allowed.isEmpty() && allowed.first()->isNegativeSupply();
    }
    m_threshold = new ZvConfigHystVal(this, negative ? -12.0 : 12.0, 1.0);
    addChild(m_threshold);
}

void ZvAcqChannelPhaseTrigConfig::setPolarity(const ZvAcqChannelPhaseTrigPolarity *polarity)
{
    // A null polarity is ignored and the current one is kept.
    if (polarity)
        setField(m_polarity, polarity);
}

void ZvAcqChannelPhaseTrigConfig::saveConfig(QJsonObject &json) const
{
    saveChild(json, QStringLiteral("Threshold"), m_threshold);
    json.insert(QStringLiteral("EventsPerRev"), m_eventsPerRev);
    json.insert(QStringLiteral("Polarity"), m_polarity->id());
}

void ZvAcqChannelPhaseTrigConfig::loadConfig(const QJsonObject &json)
{
    loadChild(json, QStringLiteral("Threshold"), m_threshold);
    m_eventsPerRev = XwJson::toInt(json, QStringLiteral("EventsPerRev"), 1);
    // Projection is passed as the fallback for an id that is missing or not found in the polarity
    // list.
    m_polarity = enumById(ZvAcqChannelPhaseTrigPolarities::list(), XwJson::toString(json, QStringLiteral("Polarity")),
                          ZvAcqChannelPhaseTrigPolarities::projection());
}

} // namespace XwMeas
