/*
 * A module object is also its own stored object for the document.
 */
#include "hlconfig/hlconfigmoduleobject.h"

HLConfigModuleObject::HLConfigModuleObject(HLConfig *config, QObject *parent)
    : HLConfigObject(config, parent)
{
}
