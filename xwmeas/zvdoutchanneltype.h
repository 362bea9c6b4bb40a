#pragma once

#include "xwmeas/enumnamedvalue.h"

namespace XwMeas {

// The two kinds of relay outputs; each kind has its own channel list.
class ZvDoutChannelType : public EnumNamedValueText
{
    friend class ZvDoutChannelTypes;
    ZvDoutChannelType(const char *id, const char *text);
};

class ZvDoutChannelTypes
{
public:
    static const ZvDoutChannelType *relayHP();
    static const ZvDoutChannelType *relayLP();
    // Selectable values in editor order; also the order searched when loading.
    static const QList<const ZvDoutChannelType *> &list();
    // The value with exactly this id, or null.
    static const ZvDoutChannelType *byId(const QString &id);
};

} // namespace XwMeas
