#pragma once

#include "xwmeas/zvconfigitem.h"

namespace XwMeas {

class ZvAcqChannelConfig;
class ZvMeasConfig;
class ZvMeasGroupType;

// A group of measurements of a channel: one measurement per measurement type
// of its group type, in that order.
class ZvMeasGroupConfig : public ZvConfigItem
{
    Q_OBJECT

public:
    ZvMeasGroupConfig(ZvAcqChannelConfig *channel, const ZvMeasGroupType *type);

    ZvAcqChannelConfig *channel() const { return m_channel; }
    const ZvMeasGroupType *groupType() const { return m_type; }
    const QList<ZvMeasConfig *> &measurements() const { return m_measurements; }

    void saveConfig(QJsonObject &json) const override;
    // Each object of "MeasList" goes to the measurement of its "Type".
    void loadConfig(const QJsonObject &json) override;

private:
    ZvAcqChannelConfig *m_channel;
    const ZvMeasGroupType *m_type;
    QList<ZvMeasConfig *> m_measurements;
};

} // namespace XwMeas
