#pragma once

#include "xwmeas/zvlogicelementconfig.h"

namespace XwMeas {

// True when its input is false.
class ZvLogicElementConfigNot : public ZvLogicElementConfig
{
    Q_OBJECT

public:
    ZvLogicElementConfigNot(ZvLogicScheme *scheme, int id);
    static const ZvLogicElementType *type();
};

} // namespace XwMeas
