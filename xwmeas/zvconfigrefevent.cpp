/*
 * A reference to an event whose number is kept under the JSON key "Channel".
 */
#include "xwmeas/zvconfigrefevent.h"

#include "xwmeas/xwjson.h"
#include "xwmeas/zvconfigreftype.h"

namespace XwMeas {

ZvConfigRefEvent::ZvConfigRefEvent(QObject *parent) : ZvConfigRef(parent, false) {}

const ZvConfigRefType *ZvConfigRefEvent::refType() const
{
    return ZvConfigRefTypes::event();
}

ZvConfigRefEvent *ZvConfigRefEvent::copy(QObject *parent) const
{
    auto *ref = new ZvConfigRefEvent(parent);
    // copyBase() carries over the valid flag and device id; the event number is copied here.
    ref->copyBase(this);
    ref->m_eventNum = m_eventNum;
    return ref;
}

void ZvConfigRefEvent::saveRef(QJsonObject &json) const
{
    json.insert(QStringLiteral("Channel"), m_eventNum);
}

void ZvConfigRefEvent::loadRef(const QJsonObject &json)
{
    // A missing key gives event 0.
    m_eventNum = XwJson::toInt(json, QStringLiteral("Channel"), 0);
}

} // namespace XwMeas
