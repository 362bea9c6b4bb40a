/*
 * Default indicator that reports no cancellation; subclasses override isCanceled().
 */
#include "devops/hlcancelindicator.h"

HLCancelIndicator::~HLCancelIndicator() = default;

bool HLCancelIndicator::isCanceled() const
{
    return false;
}
