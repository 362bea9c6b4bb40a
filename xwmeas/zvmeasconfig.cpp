/*
 * Holds one measurement's settings, seeded from its type's defaults for the group's channel, and
 * owns its optional filters and its two setpoints. Every type query passes channel(), so the
 * results depend on both the type and the channel. saveConfig and loadConfig move these fields to
 * and from JSON, and loadConfig emits no signal itself, leaving that to the group that calls it.
 */
#include "xwmeas/zvmeasconfig.h"

#include "xwmeas/xwjson.h"
#include "xwmeas/zvmeasfilterconfig.h"
#include "xwmeas/zvmeasgroupconfig.h"
#include "xwmeas/zvmeasparametertype.h"
#include "xwmeas/zvmeastype.h"
#include "xwmeas/zvsetpointconfig.h"

namespace XwMeas {

ZvMeasConfig::ZvMeasConfig(ZvMeasGroupConfig *group, const ZvMeasType *type, int index)
    : ZvConfigItem(group), m_group(group), m_type(type), m_index(index)
{
    // m_group and m_type are set in the initializer list, so channel() already works here. A null
    // group gives a null channel and so the channel-independent defaults, e.g. 4 to 24 for a gap.
    const ZvAcqChannelConfig *ch = channel();
    m_dbEnabled = type->defaultDbEnabled(ch);
    m_dbBase = type->defaultDbBase(ch);
    m_min = type->defaultMin(ch);
    m_max = type->defaultMax(ch);
    m_clamp = type->defaultClampValue(ch);
    m_changeThreshold = type->defaultChangeThreshold(ch);
    m_tripMultiplier = type->defaultTripMultiplier(ch);
    m_paramType = type->defaultParamType(ch);
    // Filters exist only when the type has them, and the pointers stay null otherwise, which
    // saveConfig and loadConfig test. Each filter reads this object's type and channel in its own
    // constructor.
    if (type->hasHighPass(ch)) {
        m_highPass = new ZvMeasFilterConfig(this, false);
        addChild(m_highPass);
    }
    if (type->hasLowPass(ch)) {
        m_lowPass = new ZvMeasFilterConfig(this, true);
        addChild(m_lowPass);
    }
    // Both setpoints are always created, so setpoint(0) and setpoint(1) are never null.
    m_alert = new ZvSetpointConfig(this, ZvSetpointConfig::Alert);
    addChild(m_alert);
    m_danger = new ZvSetpointConfig(this, ZvSetpointConfig::Danger);
    addChild(m_danger);
}

ZvAcqChannelConfig *ZvMeasConfig::channel() const
{
    return m_group ? m_group->channel() : nullptr;
}

QString ZvMeasConfig::displayName() const
{
    if (!m_customName.isEmpty())
        return m_customName;
    QString name = m_type->displayName();
    // Types without parameter types have a null m_paramType and show the bare text, e.g. "Gap".
    if (m_paramType)
        name += QStringLiteral(" (%1)").arg(m_paramType->displayName());
    return name;
}

const Unit *ZvMeasConfig::unit() const
{
    return m_type->unit(channel());
}

int ZvMeasConfig::decimals() const
{
    return m_type->decimals(channel());
}

double ZvMeasConfig::editorMin() const
{
    return m_type->editorMin(channel());
}

double ZvMeasConfig::editorMax() const
{
    return m_type->editorMax(channel());
}

QList<const ZvMeasParameterType *> ZvMeasConfig::paramTypes() const
{
    return m_type->paramTypes(channel());
}

bool ZvMeasConfig::hasDbScale() const
{
    return m_type->hasDbScale(channel());
}

void ZvMeasConfig::setParamType(const ZvMeasParameterType *paramType)
{
    // Null is never in the list and is ignored, and so is every value for a type with no parameter
    // types.
    if (paramType != m_paramType && paramTypes().contains(paramType))
        setField(m_paramType, paramType);
}

void ZvMeasConfig::setDbEnabled(bool enabled)
{
    if (hasDbScale())
        setField(m_dbEnabled, enabled);
}

void ZvMeasConfig::setDbBase(double base)
{
    if (hasDbScale())
        setField(m_dbBase, base);
}

void ZvMeasConfig::setNumber(int number)
{
    // An unchanged number emits nothing; otherwise measNumberChanged is followed by configChanged.
    if (number == m_number)
        return;
    m_number = number;
    Q_EMIT measNumberChanged(number);
    Q_EMIT configChanged();
}

void ZvMeasConfig::saveConfig(QJsonObject &json) const
{
    json.insert(QStringLiteral("Type"), m_type->id());
    json.insert(QStringLiteral("CustomName"), m_customName);
    if (m_paramType)
        json.insert(QStringLiteral("ParamType"), m_paramType->id());
    json.insert(QStringLiteral("MinValue"), m_min);
    json.insert(QStringLiteral("MaxValue"), m_max);
    json.insert(QStringLiteral("ClampValue"), m_clamp);
    json.insert(QStringLiteral("ChangeThresh"), m_changeThreshold);
    json.insert(QStringLiteral("TripMult"), m_tripMultiplier);
    if (hasDbScale()) {
        // A member of its own: older files kept it under "MinValue", where
        // it replaced the minimum.
        json.insert(QStringLiteral("DbScale"),
                    QJsonObject{{QStringLiteral("Enabled"), m_dbEnabled}, {QStringLiteral("BaseValue"), m_dbBase}});
    }
    if (m_highPass)
        saveChild(json, QStringLiteral("FilterHP"), m_highPass);
    if (m_lowPass)
        saveChild(json, QStringLiteral("FilterLP"), m_lowPass);
    // Starts from any "Setpoints" object already in json, so entries placed there earlier are kept
    // and only Alert and Danger are replaced.
    QJsonObject setpoints = json.value(QStringLiteral("Setpoints")).toObject();
    saveChild(setpoints, QStringLiteral("Alert"), m_alert);
    saveChild(setpoints, QStringLiteral("Danger"), m_danger);
    json.insert(QStringLiteral("Setpoints"), setpoints);
}

void ZvMeasConfig::loadConfig(const QJsonObject &json)
{
    const ZvAcqChannelConfig *ch = channel();
    const QList<const ZvMeasParameterType *> params = paramTypes();
    // For types with no parameter types, m_paramType keeps its constructed value. Otherwise the
    // type's default for the channel is passed as the fallback for an id that is missing or not in
    // the list.
    if (!params.isEmpty())
        m_paramType = enumById(params, XwJson::toString(json, QStringLiteral("ParamType")), m_type->defaultParamType(ch));
    m_customName = XwJson::toString(json, QStringLiteral("CustomName"));
    // Each read passes the type's default for this channel, the same value the constructor used,
    // as its fallback.
    m_min = XwJson::toDouble(json, QStringLiteral("MinValue"), m_type->defaultMin(ch));
    m_max = XwJson::toDouble(json, QStringLiteral("MaxValue"), m_type->defaultMax(ch));
    m_clamp = XwJson::toDouble(json, QStringLiteral("ClampValue"), m_type->defaultClampValue(ch));
    m_changeThreshold = XwJson::toDouble(json, QStringLiteral("ChangeThresh"), m_type->defaultChangeThreshold(ch));
    m_tripMultiplier = XwJson::toDouble(json, QStringLiteral("TripMult"), m_type->defaultTripMultiplier(ch));
    if (hasDbScale()) {
        QJsonObject db;
        if (json.value(QStringLiteral("DbScale")).isObject())
            db = json.value(QStringLiteral("DbScale")).toObject();
        else
            db = json.value(QStringLiteral("MinValue")).toObject(); // older files
        m_dbEnabled = XwJson::toBool(db, QStringLiteral("Enabled"), m_type->defaultDbEnabled(ch));
        m_dbBase = XwJson::toDouble(db, QStringLiteral("BaseValue"), m_type->defaultDbBase(ch));
    }
    if (m_highPass)
        loadChild(json, QStringLiteral("FilterHP"), m_highPass);
    if (m_lowPass)
        loadChild(json, QStringLiteral("FilterLP"), m_lowPass);
    const QJsonObject setpoints = XwJson::toObject(json, QStringLiteral("Setpoints"));
    loadChild(setpoints, QStringLiteral("Alert"), m_alert);
    loadChild(setpoints, QStringLiteral("Danger"), m_danger);
}

} // namespace XwMeas
