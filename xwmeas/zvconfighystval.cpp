/*
 * Stores a threshold and its hysteresis under "Value" and "HystValue".
 */
#include "xwmeas/zvconfighystval.h"

#include "xwmeas/xwjson.h"

namespace XwMeas {

ZvConfigHystVal::ZvConfigHystVal(QObject *parent, double value, double hysteresis)
    : ZvConfigItem(parent), m_value(value), m_hysteresis(hysteresis)
{
}

void ZvConfigHystVal::saveConfig(QJsonObject &json) const
{
    json.insert(QStringLiteral("Value"), m_value);
    json.insert(QStringLiteral("HystValue"), m_hysteresis);
}

void ZvConfigHystVal::loadConfig(const QJsonObject &json)
{
    // Missing keys load as 0.0, not as the values passed to the constructor.
    m_value = XwJson::toDouble(json, QStringLiteral("Value"), 0.0);
    m_hysteresis = XwJson::toDouble(json, QStringLiteral("HystValue"), 0.0);
}

void ZvConfigHystVal::copyFrom(const ZvConfigHystVal *other)
{
    // Plain assignment: the copy does not go through setField.
    m_value = other->m_value;
    m_hysteresis = other->m_hysteresis;
}

} // namespace XwMeas
