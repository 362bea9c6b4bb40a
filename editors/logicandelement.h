/*
 * Declares the AND gate. plugin() forwards to the static elementPlugin(), so every instance
 * reports the same plugin.
 */
#pragma once

#include "editors/logicopelement.h"

// The AND gate of a scheme.
class LogicAndElement : public LogicOpElement
{
    Q_OBJECT
public:
    LogicAndElement(XwMeas::ZvLogicElementConfig *element, QGraphicsScene *scene);

    static const SchemeElementPlugin *elementPlugin();
    const SchemeElementPlugin *plugin() const override { return elementPlugin(); }
};
