#pragma once

#include "hlconfig/hlconfigmodule.h"
#include "hlconfig/hlconfigobject.h"

// A document module that is itself the stored object.
class HLConfigModuleObject : public HLConfigObject, public HLConfigModule
{
    Q_OBJECT
public:
    explicit HLConfigModuleObject(HLConfig *config, QObject *parent = nullptr);
    HLStoredObject *storedObject() override { return this; }
};
