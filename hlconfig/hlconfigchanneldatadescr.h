/*
 * Declares the abstract description a channel gives of its values. It supplies defaults for step,
 * spec modes and framing, plus slots that turn change notices into signals.
 */
#pragma once

#include <QObject>
#include <QStringList>

#include "hlconfig/hlconfigref.h"

class HLChannelDataType;

namespace XwMeas {
class Unit;
}

// What a channel's values look like: their type, range, unit and step.
class HLConfigChannelDataDescr : public QObject, public HLConfigRef
{
    Q_OBJECT
public:
    explicit HLConfigChannelDataDescr(HLConfig *config, QObject *parent = nullptr);

    virtual const HLChannelDataType *dataType() const = 0;
    virtual double minValue() const = 0;
    virtual double maxValue() const = 0;
    virtual const XwMeas::Unit *valueUnit() const = 0;
    virtual const XwMeas::Unit *stepUnit() const { return nullptr; }
    // Subclasses that do not override it report a step of 0.05 with no step unit.
    virtual double step() const { return 0.05; }
    virtual QStringList specModes() const { return {}; }
    // Framed data; channels of these modules deliver none.
    virtual int frameSize() const { return 0; }
    virtual double frameStep() const { return 0.0; }
    virtual const XwMeas::Unit *frameUnit() const { return nullptr; }

Q_SIGNALS:
    // Emitted with valueUnit() as read when the notice is given.
    void valueUnitChanged(const XwMeas::Unit *unit);
    void valueRangeChanged();
    void dxChanged();
    // None of the notify slots raises this signal or specModesParamsChanged.
    void frameParamsChanged();
    void valueParamsChanged();
    void specModesParamsChanged();

public Q_SLOTS:
    void notifyValueRangeChange();
    void notifyValueUnitChange();
    void notifyDxChange();
};
