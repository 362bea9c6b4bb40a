/*
 * Defaults for operation kinds: neither a success message nor an error message is shown.
 */
#include "devops/hloptypedescription.h"

HLOpTypeDescription::~HLOpTypeDescription() = default;

bool HLOpTypeDescription::showSuccessMessage() const
{
    return false;
}

bool HLOpTypeDescription::showErrorMessage() const
{
    return false;
}
