#pragma once

#include "xwmeas/enumnamedvalue.h"

namespace XwMeas {

// When a setpoint trips, in terms of its upper and under thresholds.
class ZvSetpointConditionType : public EnumNamedValueText
{
public:
    // True when the condition compares against the upper threshold.
    virtual bool usesUpper() const { return m_usesUpper; }
    // True when the condition compares against the under threshold.
    virtual bool usesUnder() const { return m_usesUnder; }

private:
    friend class ZvSetpointConditionTypes;
    ZvSetpointConditionType(const char *id, const char *text, bool usesUpper, bool usesUnder);
    bool m_usesUpper;
    bool m_usesUnder;
};

class ZvSetpointConditionTypes
{
public:
    static const ZvSetpointConditionType *disabled();
    static const ZvSetpointConditionType *above();
    static const ZvSetpointConditionType *below();
    static const ZvSetpointConditionType *outOfBand();
    static const ZvSetpointConditionType *inBand();
    // Selectable values in editor order; also the order searched when loading.
    static const QList<const ZvSetpointConditionType *> &list();
    // The value with exactly this id, or null.
    static const ZvSetpointConditionType *byId(const QString &id);
};

} // namespace XwMeas
