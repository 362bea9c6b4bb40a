#pragma once

#include "xwmeas/enumnamedvalue.h"

namespace XwMeas {

// Which edge of the shaft mark the phase trigger fires on.
class ZvAcqChannelPhaseTrigPolarity : public EnumNamedValueText
{
    friend class ZvAcqChannelPhaseTrigPolarities;
    ZvAcqChannelPhaseTrigPolarity(const char *id, const char *text);
};

class ZvAcqChannelPhaseTrigPolarities
{
public:
    static const ZvAcqChannelPhaseTrigPolarity *projection();
    static const ZvAcqChannelPhaseTrigPolarity *notch();
    static const QList<const ZvAcqChannelPhaseTrigPolarity *> &list();
    static const ZvAcqChannelPhaseTrigPolarity *byId(const QString &id);
};

} // namespace XwMeas
