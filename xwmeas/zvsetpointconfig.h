#pragma once

#include "xwmeas/zvconfigitem.h"

namespace XwMeas {

class ZvConfigHystVal;
class ZvMeasConfig;
class ZvSetpointConditionType;

// An alarm setpoint of a measurement (index 0 alert, 1 danger); values and
// hysteresis are in the measurement's unit.
class ZvSetpointConfig : public ZvConfigItem
{
    Q_OBJECT

public:
    enum Index { Alert = 0, Danger = 1 };

    ZvSetpointConfig(ZvMeasConfig *meas, int index);

    ZvMeasConfig *meas() const { return m_meas; }
    int index() const { return m_index; }
    const ZvSetpointConditionType *condType() const { return m_condType; }
    ZvConfigHystVal *upper() const { return m_upper; }
    ZvConfigHystVal *under() const { return m_under; }

    void setCondType(const XwMeas::ZvSetpointConditionType *condType);

    void saveConfig(QJsonObject &json) const override;
    void loadConfig(const QJsonObject &json) override;

private:
    ZvMeasConfig *m_meas;
    int m_index;
    const ZvSetpointConditionType *m_condType;
    ZvConfigHystVal *m_upper;
    ZvConfigHystVal *m_under;
};

} // namespace XwMeas
