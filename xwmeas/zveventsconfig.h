#pragma once

#include "xwmeas/zvconfigitem.h"
#include "xwmeas/zveventconfig.h" // complete for the signals' meta-types

namespace XwMeas {

// The "Events" section: the events the module evaluates, numbered by position.
class ZvEventsConfig : public ZvConfigItem
{
    Q_OBJECT

public:
    using ZvConfigItem::ZvConfigItem;

    const QList<ZvEventConfig *> &events() const { return m_events; }
    ZvEventConfig *event(int number) const;

    // A new enabled event at the end.
    ZvEventConfig *addEvent();
    // The events after it move up one number each.
    void removeEvent(int index);
    void removeEvent(XwMeas::ZvEventConfig *event);

    void saveConfig(QJsonObject &json) const override;
    void loadConfig(const QJsonObject &json) override;

Q_SIGNALS:
    void eventAppend(XwMeas::ZvEventConfig *event);
    void eventRemoved(XwMeas::ZvEventConfig *event);

private:
    void appendEvent(ZvEventConfig *event);

    QList<ZvEventConfig *> m_events;
};

} // namespace XwMeas
