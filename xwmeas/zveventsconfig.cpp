/*
 * Manages the ordered list of events, where each event's number is its index: it is set on
 * creation and reset after a removal. Changes are announced through eventAppend and eventRemoved.
 * Loading first removes every event, then builds new ones from the "Events" array.
 */
#include "xwmeas/zveventsconfig.h"

#include <QJsonArray>

#include "xwmeas/xwjson.h"
#include "xwmeas/zvlogicscheme.h"

namespace XwMeas {

ZvEventConfig *ZvEventsConfig::event(int number) const
{
    return m_events.value(number);
}

void ZvEventsConfig::appendEvent(ZvEventConfig *event)
{
    m_events.append(event);
    addChild(event);
    Q_EMIT eventAppend(event);
}

ZvEventConfig *ZvEventsConfig::addEvent()
{
    // The current size is the index the new event will take.
    auto *event = new ZvEventConfig(this, int(m_events.size()));
    appendEvent(event);
    Q_EMIT configChanged();
    return event;
}

void ZvEventsConfig::removeEvent(int index)
{
    if (index < 0 || index >= m_events.size())
        return;
    ZvEventConfig *event = m_events.takeAt(index);
    detachChild(event);
    Q_EMIT eventRemoved(event);
    // Its references leave the registry now, not when the object is deleted.
    event->scheme()->releaseElements();
    disposeLater(event);
    // Renumbers the events that moved up. For example, removing index 1 of four leaves the former
    // 2 and 3 at 1 and 2.
    for (int i = index; i < m_events.size(); ++i)
        m_events.at(i)->setNumber(i);
}

void ZvEventsConfig::removeEvent(ZvEventConfig *event)
{
    const qsizetype index = m_events.indexOf(event);
    if (index < 0)
        return;
    removeEvent(int(index));
    // Only this overload and addEvent emit configChanged; the index overload and loading do not.
    Q_EMIT configChanged();
}

void ZvEventsConfig::saveConfig(QJsonObject &json) const
{
    QJsonArray events;
    for (const ZvEventConfig *event : m_events) {
        QJsonObject object;
        event->saveConfig(object);
        events.append(object);
    }
    json.insert(QStringLiteral("Events"), events);
}

void ZvEventsConfig::loadConfig(const QJsonObject &json)
{
    // Removing from the end means no event moves, so no renumbering happens.
    for (qsizetype i = m_events.size() - 1; i >= 0; --i)
        removeEvent(int(i));
    for (const QJsonValue &value : XwJson::toArray(json, QStringLiteral("Events"))) {
        auto *event = new ZvEventConfig(this, int(m_events.size()));
        // The event is loaded before appendEvent, so eventAppend listeners see its loaded
        // settings.
        event->loadConfig(value.toObject());
        appendEvent(event);
    }
}

} // namespace XwMeas
