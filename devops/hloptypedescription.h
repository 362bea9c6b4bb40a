#pragma once

#include <QString>

// One kind of user-visible operation. Each kind has exactly one static,
// immutable instance, so a pointer to it can cross threads freely.
class HLOpTypeDescription
{
public:
    virtual ~HLOpTypeDescription();
    // Translated display name: dialog title and label, message captions.
    virtual QString name() const = 0;
    virtual bool showSuccessMessage() const;
    virtual bool showErrorMessage() const;
};
