/*
 * The AND gate on LogicOpElement, with its plugin tied to the AND element type.
 */
#include "editors/logicandelement.h"

#include "editors/schemeelementplugin.h"
#include "xwmeas/zvlogicelementtype.h"

LogicAndElement::LogicAndElement(XwMeas::ZvLogicElementConfig *element, QGraphicsScene *scene)
    : LogicOpElement(element, scene)
{
}

const SchemeElementPlugin *LogicAndElement::elementPlugin()
{
    // This static is built on the first call, and every later call returns the same address.
    static const SchemeElementPluginOf<LogicAndElement> plugin(XwMeas::ZvLogicElementTypes::andElement());
    return &plugin;
}
