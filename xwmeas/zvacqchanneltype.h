#pragma once

#include "xwmeas/enumnamedvalue.h"

namespace XwMeas {

class ZvAcqSensorType;
class ZvMeasGroupType;
class ZvModuleTypeInfo;

// What an acquisition channel measures.
class ZvAcqChannelType : public EnumNamedValueText
{
public:
    // True when the channel carries phase-trigger settings.
    virtual bool hasPhaseTrigger() const { return m_hasPhaseTrigger; }
    // False only for the phase trigger, whose signal is a pulse train.
    virtual bool isAnalogSignal() const { return !m_hasPhaseTrigger; }
    // Measurement groups a channel of this type may have on `module`.
    virtual QList<const ZvMeasGroupType *> allowedGroupTypes(const ZvModuleTypeInfo *module) const;
    // Groups a channel gets when it takes this type.
    virtual QList<const ZvMeasGroupType *> defaultGroupTypes(const ZvModuleTypeInfo *module) const;
    // Sensor types a channel of this type may have; the first is the default.
    virtual QList<const ZvAcqSensorType *> sensorTypes(const ZvModuleTypeInfo *module) const;

private:
    friend class ZvAcqChannelTypes;
    ZvAcqChannelType(const char *id, const char *text, bool hasPhaseTrigger);
    bool m_hasPhaseTrigger;
};

class ZvAcqChannelTypes
{
public:
    static const ZvAcqChannelType *vibroAccel();
    static const ZvAcqChannelType *radialVibration();
    static const ZvAcqChannelType *phaseTrigger();
    static const ZvAcqChannelType *unknown();
    // Selectable values in editor order; also the order searched when loading.
    // The unknown type is never offered.
    static const QList<const ZvAcqChannelType *> &list();
    // The value with exactly this id, or null.
    static const ZvAcqChannelType *byId(const QString &id);
};

} // namespace XwMeas
