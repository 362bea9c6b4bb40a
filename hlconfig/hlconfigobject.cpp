/*
 * Passes the parent to the stored-object base and the document to HLConfigRef.
 */
#include "hlconfig/hlconfigobject.h"

HLConfigObject::HLConfigObject(HLConfig *config, QObject *parent)
    : HLStoredObject(parent)
    , HLConfigRef(config)
{
}
