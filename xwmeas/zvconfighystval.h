/*
 * Declares a threshold item holding two doubles; the setters change them through setField, and the
 * matching source file serialises them.
 */
#pragma once

#include "xwmeas/zvconfigitem.h"

namespace XwMeas {

// A threshold with its hysteresis.
class ZvConfigHystVal : public ZvConfigItem
{
    Q_OBJECT

public:
    // The parent also supplies the module type, as for every ZvConfigItem.
    explicit ZvConfigHystVal(QObject *parent = nullptr, double value = 0.0, double hysteresis = 0.0);

    double value() const { return m_value; }
    double hysteresis() const { return m_hysteresis; }

    void setValue(double value) { setField(m_value, value); }
    void setHysteresis(double hysteresis) { setField(m_hysteresis, hysteresis); }

    void saveConfig(QJsonObject &json) const override;
    void loadConfig(const QJsonObject &json) override;
    void copyFrom(const ZvConfigHystVal *other);

private:
    double m_value;
    double m_hysteresis;
};

} // namespace XwMeas
