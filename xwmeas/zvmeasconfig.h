#pragma once

#include "xwmeas/zvconfigitem.h"

namespace XwMeas {

class ZvAcqChannelConfig;
class ZvMeasFilterConfig;
class ZvMeasGroupConfig;
class ZvMeasParameterType;
class ZvMeasType;
class ZvSetpointConfig;
class Unit;

// One measurement of a channel: its range, parameter, filters, dB scale and
// two alarm setpoints. Defaults come from its type for its channel. The
// number is unique within the channel and follows the group order.
class ZvMeasConfig : public ZvConfigItem
{
    Q_OBJECT

public:
    ZvMeasConfig(ZvMeasGroupConfig *group, const ZvMeasType *type, int index);

    ZvMeasGroupConfig *group() const { return m_group; }
    ZvAcqChannelConfig *channel() const;
    const ZvMeasType *type() const { return m_type; }
    int index() const { return m_index; }
    int number() const { return m_number; }
    QString customName() const { return m_customName; }
    // The custom name, else the type's text with the parameter, e.g. "Acceleration (RMS)".
    QString displayName() const;

    bool isDbEnabled() const { return m_dbEnabled; }
    double dbBase() const { return m_dbBase; }
    double minValue() const { return m_min; }
    double maxValue() const { return m_max; }
    double clampValue() const { return m_clamp; }
    double changeThreshold() const { return m_changeThreshold; }
    double tripMultiplier() const { return m_tripMultiplier; }
    const ZvMeasParameterType *paramType() const { return m_paramType; }
    ZvMeasFilterConfig *highPass() const { return m_highPass; }
    ZvMeasFilterConfig *lowPass() const { return m_lowPass; }
    ZvSetpointConfig *alert() const { return m_alert; }
    ZvSetpointConfig *danger() const { return m_danger; }
    ZvSetpointConfig *setpoint(int index) const { return index == 0 ? m_alert : (index == 1 ? m_danger : nullptr); }

    // The type's properties for this measurement's channel.
    const Unit *unit() const;
    int decimals() const;
    double editorMin() const;
    double editorMax() const;
    QList<const ZvMeasParameterType *> paramTypes() const;
    bool hasDbScale() const;

    void setCustomName(const QString &name) { setField(m_customName, name); }
    void setMinValue(double value) { setField(m_min, value); }
    void setMaxValue(double value) { setField(m_max, value); }
    void setClampValue(double value) { setField(m_clamp, value); }
    void setChangeThreshold(double value) { setField(m_changeThreshold, value); }
    void setTripMultiplier(double value) { setField(m_tripMultiplier, value); }
    // Accepted only when it is one of the type's parameter types.
    void setParamType(const XwMeas::ZvMeasParameterType *paramType);
    // Both accepted only for types with a dB scale.
    void setDbEnabled(bool enabled);
    void setDbBase(double base);
    // Set by the channel as groups come and go.
    void setNumber(int number);

    void saveConfig(QJsonObject &json) const override;
    void loadConfig(const QJsonObject &json) override;

Q_SIGNALS:
    void measNumberChanged(int num);

private:
    ZvMeasGroupConfig *m_group;
    const ZvMeasType *m_type;
    int m_index;
    int m_number = 0;
    QString m_customName;
    bool m_dbEnabled;
    double m_dbBase;
    double m_min;
    double m_max;
    double m_clamp;
    double m_changeThreshold;
    double m_tripMultiplier;
    const ZvMeasParameterType *m_paramType;
    ZvMeasFilterConfig *m_highPass = nullptr;
    ZvMeasFilterConfig *m_lowPass = nullptr;
    ZvSetpointConfig *m_alert;
    ZvSetpointConfig *m_danger;
};

} // namespace XwMeas
