#pragma once

#include <QSharedPointer>
#include <QString>

#include "devops/hlerrordescription.h"

// Collects the errors a task wants the user to see. Called from the task's
// thread; implementations guard their state.
class HLErrorTracker
{
public:
    virtual ~HLErrorTracker();
    virtual void addError(QSharedPointer<const HLErrorDescription> descr) = 0;
    virtual XwError firstError() const = 0;
    virtual void clearErrors() = 0;

    // Wraps `text` and `error` into a new shared description.
    void addError(const QString &text, const XwError &error);
};
