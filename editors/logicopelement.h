#pragma once

#include "editors/schemeelement.h"

class LogicOpWidgetItem;

// A logic gate of the scheme: as many inputs as its type has, one output,
// and a box naming the operation.
class LogicOpElement : public SchemeElement
{
    Q_OBJECT
public:
    LogicOpWidgetItem *opWidget() const;

protected:
    LogicOpElement(XwMeas::ZvLogicElementConfig *element, QGraphicsScene *scene);
};
