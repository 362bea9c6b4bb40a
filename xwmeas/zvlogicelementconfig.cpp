/*
 * Implements the behaviour shared by logic elements. It covers an input list sized by the type
 * that starts unconnected, bounded input assignment, a deep copy, and JSON storage of the type id,
 * the element id and the kind's own members.
 */
#include "xwmeas/zvlogicelementconfig.h"

#include "xwmeas/xwjson.h"
#include "xwmeas/zvlogicelementtype.h"
#include "xwmeas/zvlogicscheme.h"

namespace XwMeas {

ZvLogicElementConfig::ZvLogicElementConfig(ZvLogicScheme *scheme, int id, const ZvLogicElementType *type)
    : ZvConfigItem(scheme), m_scheme(scheme), m_id(id), m_type(type)
{
    m_inputs.resize(type->inputCount(), nullptr);
}

void ZvLogicElementConfig::setInput(int k, ZvLogicElementConfig *element)
{
    // An out-of-range k is ignored; every in-range call emits configChanged, even when nothing
    // changes.
    if (k < 0 || k >= m_inputs.size())
        return;
    m_inputs[k] = element;
    Q_EMIT configChanged();
}

ZvLogicElementConfig *ZvLogicElementConfig::copy(ZvLogicScheme *scheme) const
{
    // The copy keeps this element's id. Kind-specific members travel through a
    // saveElement/loadElement round trip, and inputs are copied recursively and assigned directly.
    ZvLogicElementConfig *element = m_type->create(scheme, m_id);
    QJsonObject own;
    saveElement(own);
    element->loadElement(own);
    for (int k = 0; k < m_inputs.size(); ++k) {
        if (m_inputs.at(k))
            element->m_inputs[k] = m_inputs.at(k)->copy(scheme);
    }
    return element;
}

void ZvLogicElementConfig::saveConfig(QJsonObject &json) const
{
    json.insert(QStringLiteral("Type"), m_type->id());
    json.insert(QStringLiteral("ID"), m_id);
    saveElement(json);
}

void ZvLogicElementConfig::loadConfig(const QJsonObject &json)
{
    // Only ID is read here, with default 0; the type was fixed when the element was created.
    m_id = XwJson::toInt(json, QStringLiteral("ID"), 0);
    loadElement(json);
}

} // namespace XwMeas
