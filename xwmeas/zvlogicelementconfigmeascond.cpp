/*
 * Implements the measurement-condition element, which owns a measurement reference as a child and
 * a condition type that defaults to alert. The reference is registered with the registry found for
 * this item at construction. It is unregistered both in aboutToRemove and in the destructor, so it
 * leaves the registry when the scheme removes the element, before the object itself is deleted.
 */
#include "xwmeas/zvlogicelementconfigmeascond.h"

#include "xwmeas/xwjson.h"
#include "xwmeas/zvconfigrefctl.h"
#include "xwmeas/zvconfigrefmeas.h"
#include "xwmeas/zvlogicelementtype.h"
#include "xwmeas/zvmeascondtype.h"

namespace XwMeas {

ZvLogicElementConfigMeasCond::ZvLogicElementConfigMeasCond(ZvLogicScheme *scheme, int id)
    : ZvLogicElementConfig(scheme, id, type()), m_condType(ZvMeasCondTypes::alert())
{
    m_measRef = new ZvConfigRefMeas(this);
    addChild(m_measRef);
    m_registry = ZvConfigRefCtl::forItem(this);
    if (m_registry)
        m_registry->registerRef(m_measRef);
}

ZvLogicElementConfigMeasCond::~ZvLogicElementConfigMeasCond()
{
    unregisterRef();
}

const ZvLogicElementType *ZvLogicElementConfigMeasCond::type()
{
    return ZvLogicElementTypes::measCond();
}

void ZvLogicElementConfigMeasCond::unregisterRef()
{
    // m_registry is a QPointer, so nothing is done when no registry was found or it is gone.
    if (m_registry)
        m_registry->unregisterRef(m_measRef);
}

void ZvLogicElementConfigMeasCond::setCondType(const ZvMeasCondType *condType)
{
    // A null type is ignored, keeping m_condType usable by saveElement.
    if (condType)
        setField(m_condType, condType);
}

void ZvLogicElementConfigMeasCond::saveElement(QJsonObject &json) const
{
    json.insert(QStringLiteral("CondType"), m_condType->id());
    saveChild(json, QStringLiteral("MeasRef"), m_measRef);
}

void ZvLogicElementConfigMeasCond::loadElement(const QJsonObject &json)
{
    // An unknown or missing CondType id falls back to alert.
    m_condType = enumById(ZvMeasCondTypes::list(), XwJson::toString(json, QStringLiteral("CondType")),
                          ZvMeasCondTypes::alert());
    loadChild(json, QStringLiteral("MeasRef"), m_measRef);
}

void ZvLogicElementConfigMeasCond::aboutToRemove()
{
    unregisterRef();
}

} // namespace XwMeas
