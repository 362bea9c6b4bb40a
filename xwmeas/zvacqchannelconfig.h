#pragma once

#include "xwmeas/zvconfigitem.h"
#include "xwmeas/zvmeasconfig.h" // complete for the signals' meta-types

namespace XwMeas {

class ZvAcqChannelPhaseTrigConfig;
class ZvAcqChannelType;
class ZvAcqConfig;
class ZvAcqSensorConfig;
class ZvMeasGroupConfig;
class ZvMeasGroupType;

// One analog input channel: its type, its sensor, the phase trigger of a
// phase-trigger channel, and its measurement groups. Measurements are
// numbered densely across the groups in order.
class ZvAcqChannelConfig : public ZvConfigItem
{
    Q_OBJECT

public:
    // A new vibration-acceleration channel; the module type must be known.
    ZvAcqChannelConfig(ZvAcqConfig *acq, int number);

    ZvAcqConfig *acq() const { return m_acq; }
    int number() const { return m_number; }
    bool isEnabled() const { return m_enabled; }
    QString customName() const { return m_customName; }
    // The custom name, else e.g. "Vibroacceleration 1".
    QString displayName() const;
    int measCount() const { return m_measCount; }
    const ZvAcqChannelType *type() const { return m_type; }
    ZvAcqSensorConfig *sensor() const { return m_sensor; }
    ZvAcqChannelPhaseTrigConfig *phaseTrig() const { return m_phaseTrig; }

    void setEnabled(bool enabled) { setField(m_enabled, enabled); }
    void setCustomName(const QString &name) { setField(m_customName, name); }
    // Brings sensor, phase trigger and groups into line with `type`.
    void setType(const XwMeas::ZvAcqChannelType *type);

    // Groups and measurements.
    const QList<ZvMeasGroupConfig *> &groups() const { return m_groups; }
    QList<ZvMeasConfig *> measurements() const;
    ZvMeasConfig *measByNumber(int number) const;
    QList<const ZvMeasGroupType *> allowedGroupTypes() const;
    // Null when the channel type does not allow `type`. A second group of a
    // type already present is allowed.
    ZvMeasGroupConfig *addGroup(const XwMeas::ZvMeasGroupType *type);
    void removeGroup(int index);
    void removeGroup(XwMeas::ZvMeasGroupConfig *group);
    // Removes groups whose type is no longer allowed; with `add`, then adds
    // every default group type that is missing.
    void syncGroups(bool add);

    void saveConfig(QJsonObject &json) const override;
    void loadConfig(const QJsonObject &json) override;
    void copyState(const XwMeas::DeviceConfigItem *other) override;

Q_SIGNALS:
    void channelTypeChanged();
    void measAppend(XwMeas::ZvMeasConfig *meas);
    void measRemoved(XwMeas::ZvMeasConfig *meas);

protected:
    void moduleInfoChanged(const XwMeas::ZvModuleTypeInfo *info) override;

private:
    void applyType(const ZvAcqChannelType *type);
    void appendGroup(ZvMeasGroupConfig *group);
    void dropPhaseTrig();

    ZvAcqConfig *m_acq;
    int m_number;
    bool m_enabled = false;
    QString m_customName;
    int m_measCount = 0;
    const ZvAcqChannelType *m_type = nullptr;
    ZvAcqSensorConfig *m_sensor = nullptr;
    ZvAcqChannelPhaseTrigConfig *m_phaseTrig = nullptr;
    QList<ZvMeasGroupConfig *> m_groups;
};

} // namespace XwMeas
