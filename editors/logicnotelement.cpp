/*
 * The NOT gate on LogicOpElement, with its plugin tied to the NOT element type.
 */
#include "editors/logicnotelement.h"

#include "editors/schemeelementplugin.h"
#include "xwmeas/zvlogicelementtype.h"

LogicNotElement::LogicNotElement(XwMeas::ZvLogicElementConfig *element, QGraphicsScene *scene)
    : LogicOpElement(element, scene)
{
}

const SchemeElementPlugin *LogicNotElement::elementPlugin()
{
    // This static is built on the first call, and every later call returns the same address.
    static const SchemeElementPluginOf<LogicNotElement> plugin(XwMeas::ZvLogicElementTypes::notElement());
    return &plugin;
}
