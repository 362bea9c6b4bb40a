/*
 * Defines only the out-of-line virtual destructor for the cancel interface.
 */
#include "devops/hlcanceltrigger.h"

HLCancelTrigger::~HLCancelTrigger() = default;
