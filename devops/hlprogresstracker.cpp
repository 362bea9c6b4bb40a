/*
 * Defines the out-of-line virtual destructor of the progress tracker interface.
 */
#include "devops/hlprogresstracker.h"

HLProgressTracker::~HLProgressTracker() = default;
