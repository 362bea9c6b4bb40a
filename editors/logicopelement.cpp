/*
 * Gives each gate a LogicOpWidgetItem box, as many inputs as its type's inputCount() and one
 * output.
 */
#include "editors/logicopelement.h"

#include "editors/logicopwidgetitem.h"
#include "xwmeas/zvlogicelementconfig.h"
#include "xwmeas/zvlogicelementtype.h"

LogicOpElement::LogicOpElement(XwMeas::ZvLogicElementConfig *element, QGraphicsScene *scene)
    : SchemeElement(scene, element, new LogicOpWidgetItem(element->type()), element->type()->inputCount(), 1)
{
}

LogicOpWidgetItem *LogicOpElement::opWidget() const
{
    // The constructor always embeds a LogicOpWidgetItem, which is what this static cast relies on.
    return static_cast<LogicOpWidgetItem *>(widget());
}
