#pragma once

#include "editors/schemeelement.h"

class HLConfigChannelZvRefMeas;
class MeasConditionElementWidget;

namespace XwMeas {
class ZvLogicElementConfigMeasCond;
class ZvMeasCondType;
}

// A leaf of the scheme: a condition of one measurement. Its box picks the
// measurement (in the "Measurement Selection" dialog) and the condition;
// connecting one asks for its measurement at once.
class MeasConditionElement : public SchemeElement
{
    Q_OBJECT
public:
    MeasConditionElement(XwMeas::ZvLogicElementConfig *element, QGraphicsScene *scene);

    static const SchemeElementPlugin *elementPlugin();
    const SchemeElementPlugin *plugin() const override { return elementPlugin(); }
    // A new condition names no measurement; cancelling its selection withdraws it.
    bool afterConnect() override;
    bool activate() override;
    bool focusFields() override;

    XwMeas::ZvLogicElementConfigMeasCond *measCond() const;
    MeasConditionElementWidget *condWidget() const;

public Q_SLOTS:
    // Lets the person choose the measurement; true when one was chosen.
    bool selectMeasurement();
    void uiUpdate() override;

private:
    void setCondType(const XwMeas::ZvMeasCondType *type);
    HLConfigChannelZvRefMeas *binding() const;
};
