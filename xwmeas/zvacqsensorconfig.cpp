/*
 * Keeps a channel's transducer settings and keeps two views of the signal scaling in step. One
 * view is the scale factor and offset together with the valid signal range; the other is the
 * physical range derived from them. Setting a coefficient or a valid bound recomputes the physical
 * range through the sensor type, while setting a physical bound recomputes the coefficients
 * instead. The allowed connection types are the sensor type's own, filtered by the module, and
 * choosing or loading a connection resets the short and open checks to that connection's defaults.
 * Which values are saved and loaded depends on what the sensor type reports for the current
 * connection.
 */
#include "xwmeas/zvacqsensorconfig.h"

#include "xwmeas/xwjson.h"
#include "xwmeas/zvacqchannelconfig.h"
#include "xwmeas/zvacqsensorcontype.h"
#include "xwmeas/zvacqsensortype.h"
#include "xwmeas/zvconfigoptionalval.h"
#include "xwmeas/zvmoduletypeinfo.h"

namespace XwMeas {

ZvAcqSensorConfig::ZvAcqSensorConfig(ZvAcqChannelConfig *channel, const ZvAcqSensorType *type)
    : ZvConfigItem(channel), m_channel(channel), m_sensorType(type)
{
    const QList<const ZvAcqSensorConType *> allowed = allowedConTypes();
    // When no connection is allowed, m_conType stays null, and every default below is then asked
    // for with a null connection.
    m_conType = allowed.isEmpty() ? nullptr : allowed.first();
    m_scaleFactor = type->defaultScaleFactor(m_conType);
    m_offset = type->defaultOffset(m_conType);
    m_validMax = type->defaultValidMax(m_conType);
    m_validMin = type->defaultValidMin(m_conType);
    m_shortCheck = new ZvConfigOptionalVal(this, type->defaultShortThreshold(m_conType),
                                           type->defaultShortCheckEnabled(m_conType));
    addChild(m_shortCheck);
    m_openCheck = new ZvConfigOptionalVal(this, type->defaultOpenThreshold(m_conType),
                                          type->defaultOpenCheckEnabled(m_conType));
    addChild(m_openCheck);
    // This comes last because it needs the scale, offset and both valid bounds set above; when the
    // range is not computable, the physical bounds keep their initial 0.
    if (m_sensorType->isPhysicalRangeComputable(m_conType))
        m_sensorType->physicalRange(m_conType, m_validMin, m_validMax, m_scaleFactor, m_offset, m_physMin, m_physMax);
}

QList<const ZvAcqSensorConType *> ZvAcqSensorConfig::allowedConTypes() const
{
    const QList<const ZvAcqSensorConType *> own = m_sensorType->conTypes();
    // Without module info there is nothing to filter against, so every connection type of the
    // sensor type is returned.
    if (!moduleInfo())
        return own;
    const QList<const ZvAcqSensorConType *> supported = moduleInfo()->allowedConnections();
    QList<const ZvAcqSensorConType *> result;
    // Looping over the sensor type's own list keeps its order. For example, own types {ICP,
    // VOutPosSup} on a module that supports only VOutPosSup give {VOutPosSup}.
    for (const ZvAcqSensorConType *con : own) {
        if (supported.contains(con))
            result.append(con);
    }
    return result;
}

void ZvAcqSensorConfig::setConType(const ZvAcqSensorConType *conType)
{
    if (conType == m_conType || !allowedConTypes().contains(conType))
        return;
    m_conType = conType;
    // The checks are reset before the signal, so listeners see the thresholds of the new
    // connection; the scale, offset and ranges are left as they were.
    resetChecks();
    Q_EMIT configChanged();
}

void ZvAcqSensorConfig::resetChecks()
{
    m_shortCheck->reset(m_sensorType->defaultShortThreshold(m_conType),
                        m_sensorType->defaultShortCheckEnabled(m_conType));
    m_openCheck->reset(m_sensorType->defaultOpenThreshold(m_conType), m_sensorType->defaultOpenCheckEnabled(m_conType));
}

void ZvAcqSensorConfig::updatePhysicalRange()
{
    if (m_sensorType->isPhysicalRangeComputable(m_conType))
        m_sensorType->physicalRange(m_conType, m_validMin, m_validMax, m_scaleFactor, m_offset, m_physMin, m_physMax);
}

void ZvAcqSensorConfig::updateCoefficients()
{
    // A physical range without a finite inverse leaves the coefficients as they are.
    m_sensorType->coefficients(m_conType, m_validMin, m_validMax, m_physMin, m_physMax, m_scaleFactor, m_offset);
}

void ZvAcqSensorConfig::setScaleFactor(double value)
{
    // With the fuzzy comparison, a nearly identical value is a no-op: nothing is recomputed and no
    // signal is sent.
    if (xwFuzzyEqual(m_scaleFactor, value))
        return;
    m_scaleFactor = value;
    // The physical bounds change along with the offset or scale, and both changes are reported by
    // the single configChanged below.
    updatePhysicalRange();
    Q_EMIT configChanged();
}

void ZvAcqSensorConfig::setOffset(double value)
{
    if (xwFuzzyEqual(m_offset, value))
        return;
    m_offset = value;
    updatePhysicalRange();
    Q_EMIT configChanged();
}

void ZvAcqSensorConfig::setValidMax(double value)
{
    if (xwFuzzyEqual(m_validMax, value))
        return;
    m_validMax = value;
    updatePhysicalRange();
    Q_EMIT configChanged();
}

void ZvAcqSensorConfig::setValidMin(double value)
{
    if (xwFuzzyEqual(m_validMin, value))
        return;
    m_validMin = value;
    updatePhysicalRange();
    Q_EMIT configChanged();
}

void ZvAcqSensorConfig::setPhysicalMax(double value)
{
    if (xwFuzzyEqual(m_physMax, value))
        return;
    m_physMax = value;
    // This is the inverse path: the scale factor and offset are rederived from the physical range
    // and the valid range.
    updateCoefficients();
    Q_EMIT configChanged();
}

void ZvAcqSensorConfig::setPhysicalMin(double value)
{
    if (xwFuzzyEqual(m_physMin, value))
        return;
    m_physMin = value;
    updateCoefficients();
    Q_EMIT configChanged();
}

void ZvAcqSensorConfig::saveConfig(QJsonObject &json) const
{
    json.insert(QStringLiteral("Type"), m_sensorType->id());
    json.insert(QStringLiteral("ConType"), m_conType ? m_conType->id() : QString());
    const bool hasScale = m_sensorType->hasScaleFactor(m_conType);
    const bool hasOffset = m_sensorType->hasOffset(m_conType);
    // The ConvCoefs object is written only when the connection has at least one coefficient, and a
    // coefficient the connection lacks is left out entirely.
    if (hasScale || hasOffset) {
        QJsonObject coefs;
        if (hasOffset)
            coefs.insert(QStringLiteral("Offset"), m_offset);
        if (hasScale)
            coefs.insert(QStringLiteral("ScaleFactor"), m_scaleFactor);
        json.insert(QStringLiteral("ConvCoefs"), coefs);
    }
    const bool hasMax = m_sensorType->hasValidMax(m_conType);
    const bool hasMin = m_sensorType->hasValidMin(m_conType);
    if (hasMax || hasMin) {
        QJsonObject range;
        if (hasMax)
            range.insert(QStringLiteral("MaxValue"), m_validMax);
        if (hasMin)
            range.insert(QStringLiteral("MinValue"), m_validMin);
        json.insert(QStringLiteral("ValidRange"), range);
    }
    // Starts from any DcCheck object already in json, so keys already placed there survive; Short
    // and Open replace only their own entries.
    QJsonObject dcCheck = json.value(QStringLiteral("DcCheck")).toObject();
    saveChild(dcCheck, QStringLiteral("Short"), m_shortCheck);
    saveChild(dcCheck, QStringLiteral("Open"), m_openCheck);
    json.insert(QStringLiteral("DcCheck"), dcCheck);
}

void ZvAcqSensorConfig::loadConfig(const QJsonObject &json)
{
    const QList<const ZvAcqSensorConType *> allowed = allowedConTypes();
    const ZvAcqSensorConType *fallback = allowed.isEmpty() ? nullptr : allowed.first();
    // A saved connection that is not allowed now falls back to the first allowed one. The checks
    // are then reset so they start from that connection's defaults before the saved Short and Open
    // entries are loaded.
    m_conType = enumById(allowed, XwJson::toString(json, QStringLiteral("ConType")), fallback);
    resetChecks();

    if (m_sensorType->hasScaleFactor(m_conType) || m_sensorType->hasOffset(m_conType)) {
        const QJsonObject coefs = XwJson::toObject(json, QStringLiteral("ConvCoefs"));
        if (m_sensorType->hasOffset(m_conType))
            m_offset = XwJson::toDouble(coefs, QStringLiteral("Offset"), m_sensorType->defaultOffset(m_conType));
        if (m_sensorType->hasScaleFactor(m_conType))
            m_scaleFactor =
                XwJson::toDouble(coefs, QStringLiteral("ScaleFactor"), m_sensorType->defaultScaleFactor(m_conType));
    }
    if (m_sensorType->hasValidMax(m_conType) || m_sensorType->hasValidMin(m_conType)) {
        const QJsonObject range = XwJson::toObject(json, QStringLiteral("ValidRange"));
        if (m_sensorType->hasValidMax(m_conType))
            m_validMax = XwJson::toDouble(range, QStringLiteral("MaxValue"), m_sensorType->defaultValidMax(m_conType));
        if (m_sensorType->hasValidMin(m_conType))
            m_validMin = XwJson::toDouble(range, QStringLiteral("MinValue"), m_sensorType->defaultValidMin(m_conType));
    }
    const QJsonObject dcCheck = XwJson::toObject(json, QStringLiteral("DcCheck"));
    loadChild(dcCheck, QStringLiteral("Short"), m_shortCheck);
    loadChild(dcCheck, QStringLiteral("Open"), m_openCheck);
    // The physical range is not stored, so it is rebuilt here from the loaded coefficients and
    // valid bounds.
    updatePhysicalRange();
}

void ZvAcqSensorConfig::copyState(const DeviceConfigItem *other)
{
    // A physical minimum set by hand is not derivable from the stored members.
    if (auto *sensor = qobject_cast<const ZvAcqSensorConfig *>(other);
        sensor && sensor->m_sensorType == m_sensorType) {
        // Nothing is copied when the other item is not a sensor config or has a different sensor
        // type.
        m_physMax = sensor->m_physMax;
        m_physMin = sensor->m_physMin;
    }
}

} // namespace XwMeas
