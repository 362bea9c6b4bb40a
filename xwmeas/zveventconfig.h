#pragma once

#include "xwmeas/zvconfigitem.h"

namespace XwMeas {

class ZvEventsConfig;
class ZvLogicScheme;

// An event: a named condition given by its logic scheme. Its number follows
// its position in the events list.
class ZvEventConfig : public ZvConfigItem
{
    Q_OBJECT

public:
    ZvEventConfig(ZvEventsConfig *events, int number);

    ZvEventsConfig *events() const { return m_events; }
    int number() const { return m_number; }
    bool isEnabled() const { return m_enabled; }
    QString customName() const { return m_customName; }
    ZvLogicScheme *scheme() const { return m_scheme; }
    // "Event <number + 1>".
    QString shortName() const;
    // The short name, with ": <custom name>" when there is one.
    QString fullName() const;

    void setEnabled(bool enabled) { setField(m_enabled, enabled); }
    void setCustomName(const QString &name) { setField(m_customName, name); }
    // Emits eventNumberChanged only (the position alone is no setting).
    void setNumber(int number);

    void saveConfig(QJsonObject &json) const override;
    void loadConfig(const QJsonObject &json) override;

Q_SIGNALS:
    void eventNumberChanged(int num);

private:
    ZvEventsConfig *m_events;
    int m_number;
    bool m_enabled = true;
    QString m_customName;
    ZvLogicScheme *m_scheme;
};

} // namespace XwMeas
