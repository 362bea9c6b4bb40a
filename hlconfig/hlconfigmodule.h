#pragma once

#include <QString>

class HLConfig;
class HLStoredObject;

// A module of the document: a named part that the document clears, and that
// is stored under its name when it has a stored object.
class HLConfigModule
{
public:
    virtual ~HLConfigModule() = default;
    virtual QString name() const = 0;
    virtual void attach(HLConfig *config) { Q_UNUSED(config); }
    virtual void clear() { }
    virtual HLStoredObject *storedObject() { return nullptr; }
};
