#pragma once

#include "xwmeas/zvlogicelementconfig.h"

namespace XwMeas {

// True when at least one input is true.
class ZvLogicElementConfigOr : public ZvLogicElementConfig
{
    Q_OBJECT

public:
    ZvLogicElementConfigOr(ZvLogicScheme *scheme, int id);
    static const ZvLogicElementType *type();
};

} // namespace XwMeas
