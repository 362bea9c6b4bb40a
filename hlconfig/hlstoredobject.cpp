/*
 * Passes the parent to QObject; the stored-item base needs no setup.
 */
#include "hlconfig/hlstoredobject.h"

HLStoredObject::HLStoredObject(QObject *parent)
    : QObject(parent)
{
}
