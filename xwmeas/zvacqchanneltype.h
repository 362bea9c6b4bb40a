#pragma once

#include "xwmeas/enumnamedvalue.h"

namespace XwMeas {

// What an acquisition channel measures.
class ZvAcqChannelType : public EnumNamedValueText
{
public:
    // True when the channel carries phase-trigger settings.
    virtual bool hasPhaseTrigger() const { return m_hasPhaseTrigger; }
    // False only for the phase trigger, whose signal is a pulse train.
    virtual bool isAnalogSignal() const { return !m_hasPhaseTrigger; }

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
