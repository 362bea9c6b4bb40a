/*
 * Declares the OR gate. plugin() forwards to the static elementPlugin(), so every instance reports
 * the same plugin.
 */
#pragma once

#include "editors/logicopelement.h"

// The OR gate of a scheme.
class LogicOrElement : public LogicOpElement
{
    Q_OBJECT
public:
    LogicOrElement(XwMeas::ZvLogicElementConfig *element, QGraphicsScene *scene);

    static const SchemeElementPlugin *elementPlugin();
    const SchemeElementPlugin *plugin() const override { return elementPlugin(); }
};
