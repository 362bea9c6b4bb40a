/*
 * Declares the NOT gate. plugin() forwards to the static elementPlugin(), so every instance
 * reports the same plugin.
 */
#pragma once

#include "editors/logicopelement.h"

// The NOT gate of a scheme.
class LogicNotElement : public LogicOpElement
{
    Q_OBJECT
public:
    LogicNotElement(XwMeas::ZvLogicElementConfig *element, QGraphicsScene *scene);

    static const SchemeElementPlugin *elementPlugin();
    const SchemeElementPlugin *plugin() const override { return elementPlugin(); }
};
