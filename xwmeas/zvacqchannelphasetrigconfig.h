#pragma once

#include "xwmeas/zvconfigitem.h"

namespace XwMeas {

class ZvAcqChannelConfig;
class ZvAcqChannelPhaseTrigPolarity;
class ZvConfigHystVal;

// The phase-trigger settings of a phase-trigger channel.
class ZvAcqChannelPhaseTrigConfig : public ZvConfigItem
{
    Q_OBJECT

public:
    // Threshold 12 V (-12 V when the sensor's first allowed connection is a
    // negative-supply one), hysteresis 1 V, one event per revolution, projection.
    explicit ZvAcqChannelPhaseTrigConfig(ZvAcqChannelConfig *channel);

    ZvAcqChannelConfig *channel() const { return m_channel; }
    ZvConfigHystVal *threshold() const { return m_threshold; }
    int eventsPerRev() const { return m_eventsPerRev; }
    const ZvAcqChannelPhaseTrigPolarity *polarity() const { return m_polarity; }

    void setEventsPerRev(int count) { setField(m_eventsPerRev, count); }
    void setPolarity(const XwMeas::ZvAcqChannelPhaseTrigPolarity *polarity);

    void saveConfig(QJsonObject &json) const override;
    void loadConfig(const QJsonObject &json) override;

private:
    ZvAcqChannelConfig *m_channel;
    ZvConfigHystVal *m_threshold;
    int m_eventsPerRev = 1;
    const ZvAcqChannelPhaseTrigPolarity *m_polarity;
};

} // namespace XwMeas
