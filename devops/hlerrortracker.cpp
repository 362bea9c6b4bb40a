/*
 * Gives the tracker interface its text-and-error overload, which forwards to the virtual addError.
 */
#include "devops/hlerrortracker.h"

HLErrorTracker::~HLErrorTracker() = default;

void HLErrorTracker::addError(const QString &text, const XwError &error)
{
    addError(QSharedPointer<const HLErrorDescription>::create(error, text));
}
