#pragma once

#include <QMetaType>

#include "xwmeas/xwerror.h"

// How a task ended: its error, and whether a stop had been requested before
// it ended.
struct HLFinishState
{
    XwError error;
    bool canceled = false;

    bool operator==(const HLFinishState &other) const = default;
};

Q_DECLARE_METATYPE(HLFinishState)
