/*
 * A reference to one measurement of one channel. It carries the measurement type, so it matches
 * only that kind.
 */
#include "xwmeas/zvconfigrefmeas.h"

#include "xwmeas/xwjson.h"
#include "xwmeas/zvconfigreftype.h"
#include "xwmeas/zvmeastype.h"

namespace XwMeas {

ZvConfigRefMeas::ZvConfigRefMeas(QObject *parent) : ZvConfigRef(parent, true), m_measType(ZvMeasTypes::unknown()) {}

bool ZvConfigRefMeas::matchesType(const ZvMeasType *type) const
{
    return m_measType == ZvMeasTypes::unknown() || type == m_measType;
}

QString ZvConfigRefMeas::displayText() const
{
    return QStringLiteral("%1/%2").arg(m_channel + 1).arg(m_measNum + 1);
}

void ZvConfigRefMeas::setMeasType(const ZvMeasType *type)
{
    // Null is ignored, so m_measType is never null and saveRef() can call id() on it.
    if (type)
        setField(m_measType, type);
}

const ZvConfigRefType *ZvConfigRefMeas::refType() const
{
    return ZvConfigRefTypes::meas();
}

ZvConfigRefMeas *ZvConfigRefMeas::copy(QObject *parent) const
{
    auto *ref = new ZvConfigRefMeas(parent);
    ref->copyBase(this);
    ref->m_channel = m_channel;
    ref->m_measNum = m_measNum;
    // Types are shared values compared by pointer, so the pointer is copied as is.
    ref->m_measType = m_measType;
    return ref;
}

void ZvConfigRefMeas::saveRef(QJsonObject &json) const
{
    json.insert(QStringLiteral("Channel"), m_channel);
    json.insert(QStringLiteral("MeasNum"), m_measNum);
    // loadRef() looks this id up again.
    json.insert(QStringLiteral("MeasType"), m_measType->id());
}

// Missing keys load as channel 0 and measurement 0. An absent or unlisted type id loads as
// unknown, which matchesType() accepts for any type.
void ZvConfigRefMeas::loadRef(const QJsonObject &json)
{
    m_channel = XwJson::toInt(json, QStringLiteral("Channel"), 0);
    m_measNum = XwJson::toInt(json, QStringLiteral("MeasNum"), 0);
    // Every measurement type, so references to gap, DC-voltage and speed
    // measurements survive a reload.
    m_measType = enumById(ZvMeasTypes::list(), XwJson::toString(json, QStringLiteral("MeasType")), ZvMeasTypes::unknown());
}

} // namespace XwMeas
