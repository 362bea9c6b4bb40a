#pragma once

#include "xwmeas/zvmeasgrouptype.h"

namespace XwMeas {

// A group of exactly one measurement type; one shared instance per type.
class ZvMeasGroupTypeSingle : public ZvMeasGroupType
{
public:
    QString id() const override;
    QString displayName() const override;
    QList<const ZvMeasType *> measTypes() const override { return {m_measType}; }

    const ZvMeasType *measType() const { return m_measType; }

    // The group of `measType` (null for null).
    static const ZvMeasGroupTypeSingle *forMeasType(const ZvMeasType *measType);
    // Every group type, in the order of the measurement types.
    static const QList<const ZvMeasGroupType *> &list();

private:
    explicit ZvMeasGroupTypeSingle(const ZvMeasType *measType) : m_measType(measType) {}
    const ZvMeasType *m_measType;
};

} // namespace XwMeas
