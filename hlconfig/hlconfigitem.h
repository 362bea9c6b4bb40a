#pragma once

#include "hlconfig/hlconfigref.h"
#include "hlconfig/hlstoreditem.h"

// A stored document item that is not a QObject.
class HLConfigItem : public HLStoredItem, public HLConfigRef
{
public:
    explicit HLConfigItem(HLConfig *config)
        : HLConfigRef(config)
    {
    }
};
