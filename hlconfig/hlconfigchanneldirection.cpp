/*
 * Provides the two directions as function-local statics, one per process, so callers compare
 * pointers.
 */
#include "hlconfig/hlconfigchanneldirection.h"

#include <QCoreApplication>

QString HLConfigChannelDirection::name() const
{
    // Translated on each call; the context must match the one given to QT_TRANSLATE_NOOP.
    return QCoreApplication::translate("HLConfigChannelDirection", m_name);
}

const HLConfigChannelDirection *HLConfigChannelDirection::input()
{
    static const HLConfigChannelDirection dir("dir_in", QT_TRANSLATE_NOOP("HLConfigChannelDirection", "Input"));
    return &dir;
}

const HLConfigChannelDirection *HLConfigChannelDirection::output()
{
    static const HLConfigChannelDirection dir("dir_out", QT_TRANSLATE_NOOP("HLConfigChannelDirection", "Output"));
    return &dir;
}
