/*
 * Holds a channel's measurements of one group type, one for each measurement type in the group
 * type's order. It saves them as the "MeasList" array and restores each entry by matching type id.
 */
#include "xwmeas/zvmeasgroupconfig.h"

#include <QJsonArray>

#include "xwmeas/xwjson.h"
#include "xwmeas/zvacqchannelconfig.h"
#include "xwmeas/zvmeasconfig.h"
#include "xwmeas/zvmeasgrouptype.h"
#include "xwmeas/zvmeastype.h"

namespace XwMeas {

ZvMeasGroupConfig::ZvMeasGroupConfig(ZvAcqChannelConfig *channel, const ZvMeasGroupType *type)
    : ZvConfigItem(channel), m_channel(channel), m_type(type)
{
    const QList<const ZvMeasType *> types = type->measTypes();
    for (int i = 0; i < types.size(); ++i) {
        // The loop index becomes the measurement's index, so the index equals its position in
        // m_measurements.
        auto *meas = new ZvMeasConfig(this, types.at(i), i);
        m_measurements.append(meas);
        addChild(meas);
    }
}

void ZvMeasGroupConfig::saveConfig(QJsonObject &json) const
{
    json.insert(QStringLiteral("Type"), m_type->id());
    QJsonArray list;
    for (const ZvMeasConfig *meas : m_measurements) {
        QJsonObject object;
        meas->saveConfig(object);
        list.append(object);
    }
    json.insert(QStringLiteral("MeasList"), list);
}

void ZvMeasGroupConfig::loadConfig(const QJsonObject &json)
{
    const QJsonArray list = XwJson::toArray(json, QStringLiteral("MeasList"));
    for (const QJsonValue &value : list) {
        const QJsonObject object = value.toObject();
        const QString typeId = XwJson::toString(object, QStringLiteral("Type"));
        // The first measurement with a matching type id takes the object. Unknown types are
        // skipped, and measurements not named keep their constructed defaults. A repeated type is
        // loaded again, so the later entry wins. std::as_const keeps the range-for from detaching
        // the list.
        for (ZvMeasConfig *meas : std::as_const(m_measurements)) {
            if (meas->type()->id() == typeId) {
                meas->loadConfig(object);
                // Emitted here because ZvMeasConfig::loadConfig only assigns fields.
                Q_EMIT meas->configChanged();
                break;
            }
        }
    }
}

} // namespace XwMeas
