#pragma once

#include "xwmeas/enumnamedvalue.h"

namespace XwMeas {

class Unit;
class ZvAcqChannelConfig;
class ZvMeasParameterType;

// What a measurement computes from its channel's signal. Its limits and
// defaults may depend on the channel it sits on (the channel type and the
// supply of the channel's sensor); a null channel counts as neither
// vibration acceleration nor negative supply.
class ZvMeasType : public EnumNamedValueText
{
public:
    using Channel = const ZvAcqChannelConfig *;

    // Whether editors show an "nX" (harmonic order) column; no type has one.
    virtual bool hasHarmonicOrder(Channel ch) const { return false; }
    virtual const Unit *unit(Channel ch) const;
    virtual double defaultMin(Channel ch) const;
    virtual double defaultMax(Channel ch) const;
    virtual double defaultClampValue(Channel ch) const { return 0.0; }
    // The range editors accept for minimum and maximum.
    virtual double editorMax(Channel ch) const;
    virtual double editorMin(Channel ch) const;
    virtual int decimals(Channel ch) const;
    virtual QList<const ZvMeasParameterType *> paramTypes(Channel ch) const;
    virtual const ZvMeasParameterType *defaultParamType(Channel ch) const;
    virtual bool hasDbScale(Channel ch) const;
    virtual bool defaultDbEnabled(Channel ch) const { return false; }
    virtual double defaultDbBase(Channel ch) const { return 0.001; }
    virtual double defaultChangeThreshold(Channel ch) const { return 3.0; }
    virtual double defaultTripMultiplier(Channel ch) const { return 3.0; }
    virtual bool hasHighPass(Channel ch) const;
    virtual bool hasLowPass(Channel ch) const;
    virtual bool isHighPassSwitchable(Channel ch) const { return false; }
    virtual bool isLowPassSwitchable(Channel ch) const { return false; }
    virtual bool defaultHighPassEnabled(Channel ch) const { return true; }
    virtual bool defaultLowPassEnabled(Channel ch) const { return true; }
    virtual double highPassMin(Channel ch) const;
    virtual double highPassDefault(Channel ch) const;
    virtual double highPassMax(Channel ch) const;
    virtual double highPassStep(Channel ch) const { return 0.01; }
    virtual double lowPassMin(Channel ch) const;
    virtual double lowPassDefault(Channel ch) const;
    virtual double lowPassMax(Channel ch) const;
    virtual double lowPassStep(Channel ch) const { return 0.01; }
    virtual double maxLowToHighRatio(Channel ch) const { return 1000.0; }

private:
    friend class ZvMeasTypes;
    enum Kind { Accel, AccelHf, Velocity, Displacement, Gap, RotSpeed, DcVoltage, Unknown };
    ZvMeasType(const char *id, const char *text, Kind kind);
    bool isVibration() const { return m_kind <= Displacement; }
    Kind m_kind;
};

class ZvMeasTypes
{
public:
    static const ZvMeasType *vibroAccel();
    static const ZvMeasType *vibroAccelHf();
    static const ZvMeasType *vibroVel();
    static const ZvMeasType *vibroDisp();
    static const ZvMeasType *voltGap();
    static const ZvMeasType *rotSpeed();
    static const ZvMeasType *voltDc();
    static const ZvMeasType *unknown();
    // Every measurement type, the unknown one last.
    static const QList<const ZvMeasType *> &list();
    // The value with exactly this id, or null.
    static const ZvMeasType *byId(const QString &id);
};

} // namespace XwMeas
