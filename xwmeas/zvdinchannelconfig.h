/*
 * Holds one discrete input of the Din section: a back pointer to its ZvDinConfig, its position
 * number in that section's list, an enabled flag that starts off, and a custom name. Both setters
 * go through setField, while din and number are fixed at construction.
 */
#pragma once

#include "xwmeas/zvconfigitem.h"

namespace XwMeas {

class ZvDinConfig;

// One discrete input: the configuration only names and enables it.
class ZvDinChannelConfig : public ZvConfigItem
{
    Q_OBJECT

public:
    ZvDinChannelConfig(ZvDinConfig *din, int number);

    ZvDinConfig *din() const { return m_din; }
    int number() const { return m_number; }
    bool isEnabled() const { return m_enabled; }
    QString customName() const { return m_customName; }

    void setEnabled(bool enabled) { setField(m_enabled, enabled); }
    void setCustomName(const QString &name) { setField(m_customName, name); }

    void saveConfig(QJsonObject &json) const override;
    void loadConfig(const QJsonObject &json) override;

private:
    ZvDinConfig *m_din;
    int m_number;
    bool m_enabled = false;
    QString m_customName;
};

} // namespace XwMeas
