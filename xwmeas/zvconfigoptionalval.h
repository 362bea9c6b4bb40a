#pragma once

#include "xwmeas/zvconfigitem.h"

namespace XwMeas {

// A number that can be switched on and off, with its defaults.
class ZvConfigOptionalVal : public ZvConfigItem
{
    Q_OBJECT

public:
    explicit ZvConfigOptionalVal(QObject *parent = nullptr, double defaultValue = 0.0, bool defaultEnabled = false);

    double defaultValue() const { return m_defaultValue; }
    bool defaultEnabled() const { return m_defaultEnabled; }
    double value() const { return m_value; }
    bool isEnabled() const { return m_enabled; }

    void setValue(double value) { setField(m_value, value); }
    void setEnabled(bool enabled) { setField(m_enabled, enabled); }
    // New defaults; current value and flag are left alone.
    void setDefaults(double defaultValue, bool defaultEnabled);
    // Defaults and current value and flag all set to these.
    void reset(double defaultValue, bool defaultEnabled);

    void saveConfig(QJsonObject &json) const override;
    void loadConfig(const QJsonObject &json) override;
    void copyFrom(const ZvConfigOptionalVal *other);

private:
    double m_defaultValue;
    bool m_defaultEnabled;
    double m_value;
    bool m_enabled;
};

} // namespace XwMeas
