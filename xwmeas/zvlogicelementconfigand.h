#pragma once

#include "xwmeas/zvlogicelementconfig.h"

namespace XwMeas {

// True when both inputs are true.
class ZvLogicElementConfigAnd : public ZvLogicElementConfig
{
    Q_OBJECT

public:
    ZvLogicElementConfigAnd(ZvLogicScheme *scheme, int id);
    static const ZvLogicElementType *type();
};

} // namespace XwMeas
