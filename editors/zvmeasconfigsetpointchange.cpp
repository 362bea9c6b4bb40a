/*
 * Writes onto a setpoint only the parts of a dialog change that are set. Every field left unset
 * keeps the value the setpoint already had.
 */
#include "editors/zvmeasconfigsetpointchange.h"

#include "xwmeas/zvconfighystval.h"
#include "xwmeas/zvsetpointconfig.h"

void ZvMeasConfigSetpointChange::applyTo(XwMeas::ZvSetpointConfig *setpoint) const
{
    if (condition)
        setpoint->setCondType(condition);
    if (upperValue)
        setpoint->upper()->setValue(*upperValue);
    if (upperHysteresis)
        setpoint->upper()->setHysteresis(*upperHysteresis);
    if (underValue)
        setpoint->under()->setValue(*underValue);
    if (underHysteresis)
        setpoint->under()->setHysteresis(*underHysteresis);
}
