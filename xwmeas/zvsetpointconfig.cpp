/*
 * One setpoint of a measurement, holding a condition type and two hysteresis values, upper and
 * under, that are saved to and loaded from JSON. The condition is stored by id under "CondType"
 * and the two values as children of a "Thresholds" object.
 */
#include "xwmeas/zvsetpointconfig.h"

#include "xwmeas/xwjson.h"
#include "xwmeas/zvconfighystval.h"
#include "xwmeas/zvmeasconfig.h"
#include "xwmeas/zvsetpointconditiontype.h"

namespace XwMeas {

ZvSetpointConfig::ZvSetpointConfig(ZvMeasConfig *meas, int index)
    : ZvConfigItem(meas), m_meas(meas), m_index(index), m_condType(ZvSetpointConditionTypes::disabled())
{
    m_upper = new ZvConfigHystVal(this);
    addChild(m_upper);
    m_under = new ZvConfigHystVal(this);
    addChild(m_under);
}

void ZvSetpointConfig::setCondType(const ZvSetpointConditionType *condType)
{
    // A null condition is ignored, so the field keeps its current value.
    if (condType)
        setField(m_condType, condType);
}

void ZvSetpointConfig::saveConfig(QJsonObject &json) const
{
    json.insert(QStringLiteral("CondType"), m_condType->id());
    // Starts from any existing "Thresholds" object, so keys already there are kept beside Upper
    // and Under.
    QJsonObject thresholds = json.value(QStringLiteral("Thresholds")).toObject();
    saveChild(thresholds, QStringLiteral("Upper"), m_upper);
    saveChild(thresholds, QStringLiteral("Under"), m_under);
    json.insert(QStringLiteral("Thresholds"), thresholds);
}

void ZvSetpointConfig::loadConfig(const QJsonObject &json)
{
    // disabled() is the default passed to enumById for a missing or unknown id.
    m_condType = enumById(ZvSetpointConditionTypes::list(), XwJson::toString(json, QStringLiteral("CondType")),
                          ZvSetpointConditionTypes::disabled());
    const QJsonObject thresholds = XwJson::toObject(json, QStringLiteral("Thresholds"));
    loadChild(thresholds, QStringLiteral("Upper"), m_upper);
    loadChild(thresholds, QStringLiteral("Under"), m_under);
}

} // namespace XwMeas
