#pragma once

#include "xwmeas/enumnamedvalue.h"

namespace XwMeas {

class ZvMeasType;

// A kind of measurement group: which measurements a group of it holds.
class ZvMeasGroupType : public EnumNamedValue<QString>
{
public:
    virtual QList<const ZvMeasType *> measTypes() const = 0;

protected:
    ZvMeasGroupType() = default;
};

} // namespace XwMeas
