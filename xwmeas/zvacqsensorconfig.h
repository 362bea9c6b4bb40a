#pragma once

#include "xwmeas/zvconfigitem.h"

namespace XwMeas {

class ZvAcqChannelConfig;
class ZvAcqSensorConType;
class ZvAcqSensorType;
class ZvConfigOptionalVal;

// The transducer of an acquisition channel: how it is connected, its
// sensitivity and valid signal range, and the circuit checks. The physical
// range is derived from the others, and setting it derives the scale factor.
class ZvAcqSensorConfig : public ZvConfigItem
{
    Q_OBJECT

public:
    // A new sensor of `type` with the defaults of its first allowed connection.
    ZvAcqSensorConfig(ZvAcqChannelConfig *channel, const ZvAcqSensorType *type);

    ZvAcqChannelConfig *channel() const { return m_channel; }
    const ZvAcqSensorType *sensorType() const { return m_sensorType; }
    const ZvAcqSensorConType *conType() const { return m_conType; }
    // The sensor type's methods that the module type supports, in the sensor
    // type's order (all of the sensor type's while the module is not known).
    QList<const ZvAcqSensorConType *> allowedConTypes() const;

    double scaleFactor() const { return m_scaleFactor; }
    double offset() const { return m_offset; }
    double physicalMax() const { return m_physMax; }
    double physicalMin() const { return m_physMin; }
    double validMax() const { return m_validMax; }
    double validMin() const { return m_validMin; }
    ZvConfigOptionalVal *shortCheck() const { return m_shortCheck; }
    ZvConfigOptionalVal *openCheck() const { return m_openCheck; }

    // Refused without signal unless allowed; resets both checks to the
    // method's defaults.
    void setConType(const XwMeas::ZvAcqSensorConType *conType);
    void setScaleFactor(double value);
    void setOffset(double value);
    void setValidMax(double value);
    void setValidMin(double value);
    void setPhysicalMax(double value);
    void setPhysicalMin(double value);

    void saveConfig(QJsonObject &json) const override;
    void loadConfig(const QJsonObject &json) override;
    void copyState(const XwMeas::DeviceConfigItem *other) override;

private:
    void resetChecks();
    void updatePhysicalRange();
    void updateCoefficients();

    ZvAcqChannelConfig *m_channel;
    const ZvAcqSensorType *m_sensorType;
    const ZvAcqSensorConType *m_conType = nullptr;
    double m_scaleFactor = 1.0;
    double m_offset = 0.0;
    double m_physMax = 0.0;
    double m_physMin = 0.0;
    double m_validMax = 0.0;
    double m_validMin = 0.0;
    ZvConfigOptionalVal *m_shortCheck;
    ZvConfigOptionalVal *m_openCheck;
};

} // namespace XwMeas
