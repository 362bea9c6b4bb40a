/*
 * Joins a stored QObject with the document it belongs to, forming the base for document objects.
 */
#pragma once

#include "hlconfig/hlconfigref.h"
#include "hlconfig/hlstoredobject.h"

// A stored document object.
class HLConfigObject : public HLStoredObject, public HLConfigRef
{
    Q_OBJECT
public:
    explicit HLConfigObject(HLConfig *config, QObject *parent = nullptr);
};
