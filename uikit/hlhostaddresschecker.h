#pragma once

#include <QString>

class QHostAddress;

// An extra rule for an address edit, e.g. "not the broadcast address".
class HLHostAddressChecker
{
public:
    virtual ~HLHostAddressChecker() = default;
    virtual bool isAddressValid(const QHostAddress &address) const = 0;
    // The rule in words, added to the edit's tooltip; may be empty.
    virtual QString rule() const { return QString(); }
};
