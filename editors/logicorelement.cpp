/*
 * The OR gate on LogicOpElement, with its plugin tied to the OR element type.
 */
#include "editors/logicorelement.h"

#include "editors/schemeelementplugin.h"
#include "xwmeas/zvlogicelementtype.h"

LogicOrElement::LogicOrElement(XwMeas::ZvLogicElementConfig *element, QGraphicsScene *scene)
    : LogicOpElement(element, scene)
{
}

const SchemeElementPlugin *LogicOrElement::elementPlugin()
{
    // This static is built on the first call, and every later call returns the same address.
    static const SchemeElementPluginOf<LogicOrElement> plugin(XwMeas::ZvLogicElementTypes::orElement());
    return &plugin;
}
