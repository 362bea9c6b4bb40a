/*
 * Builds the module interface section from a reference registry and four settings sections, and
 * saves and loads those sections under fixed JSON keys. It deep-copies a whole section by a JSON
 * round trip. The module type is cast to the Zv kind and kept alongside the base's copy.
 */
#include "xwmeas/zvconfig.h"

#include "xwmeas/zvacqconfig.h"
#include "xwmeas/zvconfigrefctl.h"
#include "xwmeas/zvdinconfig.h"
#include "xwmeas/zvdoutconfig.h"
#include "xwmeas/zveventsconfig.h"
#include "xwmeas/zvmoduletypeinfo.h"

namespace XwMeas {

ZvConfig::ZvConfig(QObject *parent) : DeviceConfigIface(parent)
{
    // The registry comes first: the sections register references into it.
    m_refCtl = new ZvConfigRefCtl(this);
    addChild(m_refCtl);
    m_acq = new ZvAcqConfig(this);
    addChild(m_acq);
    m_events = new ZvEventsConfig(this);
    addChild(m_events);
    m_dout = new ZvDoutConfig(this);
    addChild(m_dout);
    m_din = new ZvDinConfig(this);
    addChild(m_din);
}

ZvConfig::~ZvConfig()
{
    // The sections unregister their references on destruction, so the
    // registry has to outlive them.
    delete m_din;
    delete m_dout;
    delete m_events;
    delete m_acq;
    delete m_refCtl;
}

void ZvConfig::setModuleInfo(const DeviceTypeInfo *info)
{
    // Null when the info belongs to another device family; the base call still runs.
    m_moduleInfo = dynamic_cast<const ZvModuleTypeInfo *>(info);
    DeviceConfigIface::setModuleInfo(info);
}

void ZvConfig::saveConfig(QJsonObject &json) const
{
    saveChild(json, QStringLiteral("Acq"), m_acq);
    saveChild(json, QStringLiteral("Events"), m_events);
    saveChild(json, QStringLiteral("Dout"), m_dout);
    saveChild(json, QStringLiteral("Din"), m_din);
}

void ZvConfig::loadConfig(const QJsonObject &json)
{
    loadChild(json, QStringLiteral("Acq"), m_acq);
    loadChild(json, QStringLiteral("Events"), m_events);
    loadChild(json, QStringLiteral("Dout"), m_dout);
    loadChild(json, QStringLiteral("Din"), m_din);
}

void ZvConfig::copyFrom(const ZvConfig *other)
{
    // A source without a type leaves this one's in place. The type is set before loading so the
    // sections have it while reading.
    if (other->moduleInfo())
        setModuleInfo(other->moduleInfo());
    m_deviceId = other->m_deviceId;
    // Settings travel through their JSON, so nothing in the copy points into `other`.
    QJsonObject json;
    other->saveConfig(json);
    loadConfig(json);
    updateItem();
    copyState(other);
}

} // namespace XwMeas
