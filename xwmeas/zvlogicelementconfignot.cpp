/*
 * Binds the NOT element class to its type singleton, so a new NOT element starts with one
 * unconnected input.
 */
#include "xwmeas/zvlogicelementconfignot.h"

#include "xwmeas/zvlogicelementtype.h"

namespace XwMeas {

ZvLogicElementConfigNot::ZvLogicElementConfigNot(ZvLogicScheme *scheme, int id)
    : ZvLogicElementConfig(scheme, id, type())
{
}

const ZvLogicElementType *ZvLogicElementConfigNot::type()
{
    return ZvLogicElementTypes::notElement();
}

} // namespace XwMeas
