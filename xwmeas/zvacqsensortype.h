#pragma once

#include "xwmeas/enumnamedvalue.h"

namespace XwMeas {

class Unit;
class ZvAcqSensorConType;

// The kind of transducer on an acquisition channel, with everything that
// depends on it: allowed connections, which conversion settings exist, their
// defaults per connection method, units, and the conversion between the
// valid signal range and the physical range.
class ZvAcqSensorType : public EnumNamedValueText
{
public:
    using Con = const ZvAcqSensorConType *;

    virtual QList<const ZvAcqSensorConType *> conTypes() const;
    virtual bool hasScaleFactor(Con con) const;
    virtual bool hasOffset(Con con) const;
    bool isPhysicalRangeComputable(Con con) const
    {
        return hasValidMax(con) && hasValidMin(con) && hasScaleFactor(con);
    }
    virtual bool hasValidMax(Con con) const;
    virtual bool hasValidMin(Con con) const;
    virtual double defaultScaleFactor(Con con) const;
    virtual double defaultOffset(Con con) const;
    virtual double defaultValidMax(Con con) const;
    virtual double defaultValidMin(Con con) const;
    virtual bool isShortCheckShown(Con con) const;
    virtual bool isOpenCheckShown(Con con) const;
    virtual bool isShortCheckSwitchable(Con con) const { return false; }
    virtual bool isOpenCheckSwitchable(Con con) const { return false; }
    virtual bool defaultShortCheckEnabled(Con con) const;
    virtual double defaultShortThreshold(Con con) const;
    virtual bool defaultOpenCheckEnabled(Con con) const;
    virtual double defaultOpenThreshold(Con con) const;
    virtual const Unit *outputUnit() const;
    virtual const Unit *physicalUnit() const;
    virtual const Unit *scaleNumeratorUnit() const;
    virtual const Unit *scaleDenominatorUnit() const;
    virtual bool isIntegrating() const { return false; }

    // The factor between the scale-factor units and output/physical units
    // (9806.65 for an accelerometer's mV/g against V and m/s²).
    double unitFactor() const;
    // Physical range from the signal range and conversion coefficients.
    virtual void physicalRange(Con con, double validMin, double validMax, double scaleFactor, double offset,
                               double &physMin, double &physMax) const;
    // The inverse: coefficients that map the physical range onto the signal
    // range. Returns false, leaving the coefficients alone, when the
    // physical range gives no finite answer (a zero maximum or equal limits).
    virtual bool coefficients(Con con, double validMin, double validMax, double physMin, double physMax,
                              double &scaleFactor, double &offset) const;

private:
    friend class ZvAcqSensorTypes;
    enum Kind { Accelerometer, Proximeter, Unknown };
    ZvAcqSensorType(const char *id, const char *text, Kind kind);
    Kind m_kind;
};

class ZvAcqSensorTypes
{
public:
    static const ZvAcqSensorType *accel();
    static const ZvAcqSensorType *proximeter();
    static const ZvAcqSensorType *unknown();
    static const QList<const ZvAcqSensorType *> &list();
    // The value with exactly this id, or null.
    static const ZvAcqSensorType *byId(const QString &id);
};

} // namespace XwMeas
