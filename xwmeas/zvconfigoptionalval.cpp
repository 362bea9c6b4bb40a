/*
 * Holds a switchable number with its defaults. The defaults serve as fallbacks for missing JSON
 * keys and as the target of reset().
 */
#include "xwmeas/zvconfigoptionalval.h"

#include "xwmeas/xwjson.h"

namespace XwMeas {

ZvConfigOptionalVal::ZvConfigOptionalVal(QObject *parent, double defaultValue, bool defaultEnabled)
    : ZvConfigItem(parent),
      m_defaultValue(defaultValue),
      m_defaultEnabled(defaultEnabled),
      m_value(defaultValue),
      m_enabled(defaultEnabled)
{
}

void ZvConfigOptionalVal::setDefaults(double defaultValue, bool defaultEnabled)
{
    m_defaultValue = defaultValue;
    m_defaultEnabled = defaultEnabled;
}

void ZvConfigOptionalVal::reset(double defaultValue, bool defaultEnabled)
{
    setDefaults(defaultValue, defaultEnabled);
    // Compared before assigning so configChanged fires only on a real change. Values within
    // xwFuzzyEqual's tolerance count as unchanged, so resetting an enabled 2.0 to an enabled 2.0
    // emits nothing.
    const bool changed = !xwFuzzyEqual(m_value, defaultValue) || m_enabled != defaultEnabled;
    m_value = defaultValue;
    m_enabled = defaultEnabled;
    if (changed)
        Q_EMIT configChanged();
}

void ZvConfigOptionalVal::saveConfig(QJsonObject &json) const
{
    json.insert(QStringLiteral("Enabled"), m_enabled);
    json.insert(QStringLiteral("Value"), m_value);
}

void ZvConfigOptionalVal::loadConfig(const QJsonObject &json)
{
    // Direct assignment, so no configChanged is emitted while loading.
    m_enabled = XwJson::toBool(json, QStringLiteral("Enabled"), m_defaultEnabled);
    m_value = XwJson::toDouble(json, QStringLiteral("Value"), m_defaultValue);
}

void ZvConfigOptionalVal::copyFrom(const ZvConfigOptionalVal *other)
{
    // Defaults are copied too, so a later load of the copy falls back the same way.
    m_defaultValue = other->m_defaultValue;
    m_defaultEnabled = other->m_defaultEnabled;
    m_value = other->m_value;
    m_enabled = other->m_enabled;
}

} // namespace XwMeas
