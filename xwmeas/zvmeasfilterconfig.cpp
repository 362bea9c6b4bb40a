/*
 * Keeps a measurement's high-pass or low-pass filter frequency and on/off state. Every limit and
 * default is read from the owning measurement's type for its channel, and m_lowPass chooses which
 * set applies. Setters limit the values, while loading takes the stored values as read.
 */
#include "xwmeas/zvmeasfilterconfig.h"

#include <algorithm>

#include "xwmeas/xwjson.h"
#include "xwmeas/zvmeasconfig.h"
#include "xwmeas/zvmeastype.h"

namespace XwMeas {

ZvMeasFilterConfig::ZvMeasFilterConfig(ZvMeasConfig *meas, bool lowPass)
    : ZvConfigItem(meas), m_lowPass(lowPass), m_meas(meas)
{
    // m_meas is set in the initializer list before these calls. The owning ZvMeasConfig has
    // already set the type and group that defaultFrequency reads.
    m_frequency = defaultFrequency();
    m_enabled = defaultEnabled();
}

double ZvMeasFilterConfig::minFrequency() const
{
    const ZvMeasType *type = m_meas->type();
    return m_lowPass ? type->lowPassMin(m_meas->channel()) : type->highPassMin(m_meas->channel());
}

double ZvMeasFilterConfig::maxFrequency() const
{
    const ZvMeasType *type = m_meas->type();
    return m_lowPass ? type->lowPassMax(m_meas->channel()) : type->highPassMax(m_meas->channel());
}

double ZvMeasFilterConfig::defaultFrequency() const
{
    const ZvMeasType *type = m_meas->type();
    return m_lowPass ? type->lowPassDefault(m_meas->channel()) : type->highPassDefault(m_meas->channel());
}

bool ZvMeasFilterConfig::defaultEnabled() const
{
    const ZvMeasType *type = m_meas->type();
    return m_lowPass ? type->defaultLowPassEnabled(m_meas->channel())
                     : type->defaultHighPassEnabled(m_meas->channel());
}

bool ZvMeasFilterConfig::isSwitchable() const
{
    const ZvMeasType *type = m_meas->type();
    return m_lowPass ? type->isLowPassSwitchable(m_meas->channel()) : type->isHighPassSwitchable(m_meas->channel());
}

void ZvMeasFilterConfig::setFrequency(double frequency)
{
    // E.g. a high-pass filter of a non-HF type has the range 2 to 4000, so 5000 is stored as 4000
    // and 0.5 as 2.
    setField(m_frequency, std::clamp(frequency, minFrequency(), maxFrequency()));
}

void ZvMeasFilterConfig::setEnabled(bool enabled)
{
    if (isSwitchable())
        setField(m_enabled, enabled);
}

void ZvMeasFilterConfig::saveConfig(QJsonObject &json) const
{
    // A filter that cannot be switched off is always written as enabled, whatever m_enabled holds.
    json.insert(QStringLiteral("Enabled"), isSwitchable() ? m_enabled : true);
    json.insert(QStringLiteral("Freq"), m_frequency);
}

void ZvMeasFilterConfig::loadConfig(const QJsonObject &json)
{
    // Unlike setFrequency and setEnabled, this neither clamps the frequency nor checks
    // isSwitchable.
    m_enabled = XwJson::toBool(json, QStringLiteral("Enabled"), defaultEnabled());
    m_frequency = XwJson::toDouble(json, QStringLiteral("Freq"), defaultFrequency());
}

} // namespace XwMeas
