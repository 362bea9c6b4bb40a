/*
 * Implements an event's naming and persistence. Each event owns a logic scheme created as its
 * child. shortName and fullName build display text from the position number and the custom name,
 * and saving stores the flags together with the scheme under "LogicScheme".
 */
#include "xwmeas/zveventconfig.h"

#include <QCoreApplication>

#include "xwmeas/xwjson.h"
#include "xwmeas/zveventsconfig.h"
#include "xwmeas/zvlogicscheme.h"

namespace XwMeas {

ZvEventConfig::ZvEventConfig(ZvEventsConfig *events, int number)
    : ZvConfigItem(events), m_events(events), m_number(number)
{
    m_scheme = new ZvLogicScheme(this);
    addChild(m_scheme);
}

QString ZvEventConfig::shortName() const
{
    // Numbers are zero-based, so number 0 shows as "Event 1".
    return tr("Event") + QLatin1Char(' ') + QString::number(m_number + 1);
}

QString ZvEventConfig::fullName() const
{
    if (m_customName.isEmpty())
        return shortName();
    return QStringLiteral("%1: %2").arg(shortName(), m_customName);
}

void ZvEventConfig::setNumber(int number)
{
    // Returning early means an unchanged number emits nothing.
    if (number == m_number)
        return;
    m_number = number;
    Q_EMIT eventNumberChanged(number);
}

void ZvEventConfig::saveConfig(QJsonObject &json) const
{
    json.insert(QStringLiteral("Enabled"), m_enabled);
    json.insert(QStringLiteral("CustomName"), m_customName);
    saveChild(json, QStringLiteral("LogicScheme"), m_scheme);
}

void ZvEventConfig::loadConfig(const QJsonObject &json)
{
    // A missing Enabled key loads as false, although a newly constructed event starts enabled.
    m_enabled = XwJson::toBool(json, QStringLiteral("Enabled"), false);
    m_customName = XwJson::toString(json, QStringLiteral("CustomName"));
    loadChild(json, QStringLiteral("LogicScheme"), m_scheme);
}

} // namespace XwMeas
