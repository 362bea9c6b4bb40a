/*
 * Defines the two relay kinds as lazily built singletons that are never freed, so each kind keeps
 * one address. This lets callers such as ZvDoutConfig tell kinds apart by pointer comparison. list
 * puts high power first, and byId searches it, returning null for an unknown id.
 */
#include "xwmeas/zvdoutchanneltype.h"

namespace XwMeas {

ZvDoutChannelType::ZvDoutChannelType(const char *id, const char *text)
    : EnumNamedValueText("ZvDoutChannelType", id, text)
{
}

const ZvDoutChannelType *ZvDoutChannelTypes::relayHP()
{
    static const auto *value = new ZvDoutChannelType("zv_douttype_hp", QT_TRANSLATE_NOOP("ZvDoutChannelType", "High Power Relay"));
    return value;
}

const ZvDoutChannelType *ZvDoutChannelTypes::relayLP()
{
    static const auto *value = new ZvDoutChannelType("zv_douttype_lp", QT_TRANSLATE_NOOP("ZvDoutChannelType", "Low Power Relay"));
    return value;
}

const QList<const ZvDoutChannelType *> &ZvDoutChannelTypes::list()
{
    static const QList<const ZvDoutChannelType *> values{relayHP(), relayLP()};
    return values;
}

const ZvDoutChannelType *ZvDoutChannelTypes::byId(const QString &id)
{
    return enumById(list(), id);
}

} // namespace XwMeas
