/*
 * Binds the AND element class to its type singleton, so a new AND element starts with two
 * unconnected inputs.
 */
#include "xwmeas/zvlogicelementconfigand.h"

#include "xwmeas/zvlogicelementtype.h"

namespace XwMeas {

ZvLogicElementConfigAnd::ZvLogicElementConfigAnd(ZvLogicScheme *scheme, int id)
    : ZvLogicElementConfig(scheme, id, type())
{
}

const ZvLogicElementType *ZvLogicElementConfigAnd::type()
{
    return ZvLogicElementTypes::andElement();
}

} // namespace XwMeas
