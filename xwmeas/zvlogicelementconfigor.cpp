/*
 * Binds the OR element class to its type singleton, so a new OR element starts with two
 * unconnected inputs.
 */
#include "xwmeas/zvlogicelementconfigor.h"

#include "xwmeas/zvlogicelementtype.h"

namespace XwMeas {

ZvLogicElementConfigOr::ZvLogicElementConfigOr(ZvLogicScheme *scheme, int id)
    : ZvLogicElementConfig(scheme, id, type())
{
}

const ZvLogicElementType *ZvLogicElementConfigOr::type()
{
    return ZvLogicElementTypes::orElement();
}

} // namespace XwMeas
