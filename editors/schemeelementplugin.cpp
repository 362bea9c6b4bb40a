/*
 * Both helpers forward to the model element type that a subclass supplies through elementType().
 */
#include "editors/schemeelementplugin.h"

#include "xwmeas/zvlogicelementtype.h"

QString SchemeElementPlugin::displayText() const
{
    return elementType()->displayName();
}

int SchemeElementPlugin::inputCount() const
{
    return elementType()->inputCount();
}
