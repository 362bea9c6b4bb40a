#pragma once

#include "editors/schemeelementpin.h"

// An input of a scheme element: red while nothing feeds it.
class SchemeElementInput : public SchemeElementPin
{
public:
    explicit SchemeElementInput(SchemeElement *element)
        : SchemeElementPin(element, Input)
    {
    }
};
