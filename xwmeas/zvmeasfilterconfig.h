#pragma once

#include "xwmeas/zvconfigitem.h"

namespace XwMeas {

class ZvMeasConfig;

// A band-limiting filter of a measurement, high-pass or low-pass. Its limits
// come from the measurement type for the measurement's channel.
class ZvMeasFilterConfig : public ZvConfigItem
{
    Q_OBJECT

public:
    // With the type's default frequency and default enabled of its kind.
    ZvMeasFilterConfig(ZvMeasConfig *meas, bool lowPass);

    bool isLowPass() const { return m_lowPass; }
    ZvMeasConfig *meas() const { return m_meas; }
    double frequency() const { return m_frequency; }
    bool isEnabled() const { return m_enabled; }

    double minFrequency() const;
    double maxFrequency() const;
    double defaultFrequency() const;
    bool defaultEnabled() const;
    bool isSwitchable() const;

    // Clamped into [minFrequency, maxFrequency].
    void setFrequency(double frequency);
    // Ignored unless the filter may be switched off.
    void setEnabled(bool enabled);

    void saveConfig(QJsonObject &json) const override;
    void loadConfig(const QJsonObject &json) override;

private:
    bool m_lowPass;
    ZvMeasConfig *m_meas;
    double m_frequency = 0.0;
    bool m_enabled = true;
};

} // namespace XwMeas
