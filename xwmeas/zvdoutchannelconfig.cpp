/*
 * Implements one relay output's settings. Construction creates the control and reset event
 * references as children and registers both with the registry found for this item, and the
 * destructor unregisters them. saveConfig and loadConfig map each setting to a fixed JSON key.
 */
#include "xwmeas/zvdoutchannelconfig.h"

#include "xwmeas/xwjson.h"
#include "xwmeas/zvconfigrefevent.h"
#include "xwmeas/zvdoutconfig.h"
#include "xwmeas/zvdoutnormalopstate.h"

namespace XwMeas {

ZvDoutChannelConfig::ZvDoutChannelConfig(ZvDoutConfig *dout, const ZvDoutChannelType *kind, int number)
    : ZvConfigItem(dout),
      m_dout(dout),
      m_number(number),
      m_kind(kind),
      m_normalState(ZvDoutNormalOpStates::normDeEnergized())
{
    m_controlEvent = new ZvConfigRefEvent(this);
    addChild(m_controlEvent);
    m_resetEvent = new ZvConfigRefEvent(this);
    addChild(m_resetEvent);
    // When no registry is found, both references stay unregistered. m_registry is a QPointer, so
    // if the registry is destroyed first the destructor skips unregistering.
    m_registry = ZvConfigRefCtl::forItem(this);
    if (m_registry) {
        m_registry->registerRef(m_controlEvent);
        m_registry->registerRef(m_resetEvent);
    }
}

ZvDoutChannelConfig::~ZvDoutChannelConfig()
{
    if (m_registry) {
        m_registry->unregisterRef(m_controlEvent);
        m_registry->unregisterRef(m_resetEvent);
    }
}

void ZvDoutChannelConfig::setNormalState(const ZvDoutNormalOpState *state)
{
    // A null state is ignored, so null never reaches m_normalState through this setter.
    if (state)
        setField(m_normalState, state);
}

void ZvDoutChannelConfig::saveConfig(QJsonObject &json) const
{
    json.insert(QStringLiteral("Enabled"), m_enabled);
    json.insert(QStringLiteral("CustomName"), m_customName);
    json.insert(QStringLiteral("NormOpState"), m_normalState->id());
    json.insert(QStringLiteral("InitialState"), m_initialState);
    json.insert(QStringLiteral("Latching"), m_latching);
    json.insert(QStringLiteral("Delay"), m_delay);
    saveChild(json, QStringLiteral("CtlEvt"), m_controlEvent);
    saveChild(json, QStringLiteral("RstEvt"), m_resetEvent);
}

void ZvDoutChannelConfig::loadConfig(const QJsonObject &json)
{
    // Members are assigned directly, not through setField. Missing keys give the defaults a new
    // relay has, and an unknown NormOpState id falls back to normally de-energized.
    m_enabled = XwJson::toBool(json, QStringLiteral("Enabled"), false);
    m_customName = XwJson::toString(json, QStringLiteral("CustomName"));
    m_normalState = enumById(ZvDoutNormalOpStates::list(), XwJson::toString(json, QStringLiteral("NormOpState")),
                             ZvDoutNormalOpStates::normDeEnergized());
    m_initialState = XwJson::toBool(json, QStringLiteral("InitialState"), false);
    m_latching = XwJson::toBool(json, QStringLiteral("Latching"), false);
    m_delay = XwJson::toInt(json, QStringLiteral("Delay"), 1000);
    loadChild(json, QStringLiteral("CtlEvt"), m_controlEvent);
    loadChild(json, QStringLiteral("RstEvt"), m_resetEvent);
}

} // namespace XwMeas
