/*
 * Declares one relay output of the Dout section. Its owner, its kind (high or low power) and its
 * number are fixed at construction. The enabled flag, name, normal coil state, initial state,
 * latching and delay are settings changed through setField. The control and reset event references
 * are child items created together with the relay.
 */
#pragma once

#include <QPointer>

#include "xwmeas/zvconfigitem.h"
#include "xwmeas/zvconfigrefctl.h"

namespace XwMeas {

class ZvConfigRefEvent;
class ZvDoutChannelType;
class ZvDoutConfig;
class ZvDoutNormalOpState;

// One relay output: switched into alarm by its control event and, when
// latching, back by its reset event. Both event references are registered
// for the relay's whole life.
class ZvDoutChannelConfig : public ZvConfigItem
{
    Q_OBJECT

public:
    ZvDoutChannelConfig(ZvDoutConfig *dout, const ZvDoutChannelType *kind, int number);
    ~ZvDoutChannelConfig() override;

    ZvDoutConfig *dout() const { return m_dout; }
    // Index within the list of its own kind, so each kind numbers from 0.
    int number() const { return m_number; }
    const ZvDoutChannelType *kind() const { return m_kind; }
    bool isEnabled() const { return m_enabled; }
    QString customName() const { return m_customName; }
    const ZvDoutNormalOpState *normalState() const { return m_normalState; }
    bool initialState() const { return m_initialState; }
    bool isLatching() const { return m_latching; }
    int delay() const { return m_delay; }
    ZvConfigRefEvent *controlEvent() const { return m_controlEvent; }
    ZvConfigRefEvent *resetEvent() const { return m_resetEvent; }

    void setEnabled(bool enabled) { setField(m_enabled, enabled); }
    void setCustomName(const QString &name) { setField(m_customName, name); }
    void setNormalState(const XwMeas::ZvDoutNormalOpState *state);
    void setInitialState(bool alarm) { setField(m_initialState, alarm); }
    void setLatching(bool latching) { setField(m_latching, latching); }
    void setDelay(int ms) { setField(m_delay, ms); }

    void saveConfig(QJsonObject &json) const override;
    void loadConfig(const QJsonObject &json) override;

private:
    ZvDoutConfig *m_dout;
    int m_number;
    const ZvDoutChannelType *m_kind;
    bool m_enabled = false;
    QString m_customName;
    const ZvDoutNormalOpState *m_normalState;
    bool m_initialState = false;
    bool m_latching = false;
    // Default delay; loadConfig uses the same value when the key is missing.
    int m_delay = 1000;
    // Guarded pointer that becomes null if the registry is destroyed, so the destructor only
    // unregisters from a living registry.
    QPointer<ZvConfigRefCtl> m_registry;
    ZvConfigRefEvent *m_controlEvent;
    ZvConfigRefEvent *m_resetEvent;
};

} // namespace XwMeas
