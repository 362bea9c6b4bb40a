#pragma once

#include "editors/schemeelementpin.h"

// The output of a scheme element, which feeds an input of the element to
// its right.
class SchemeElementOutput : public SchemeElementPin
{
public:
    explicit SchemeElementOutput(SchemeElement *element)
        : SchemeElementPin(element, Output)
    {
    }
};
