#pragma once

class QHostAddress;

// An extra rule for an address edit, e.g. "not the broadcast address".
class HLHostAddressChecker
{
public:
    virtual ~HLHostAddressChecker() = default;
    virtual bool isAddressValid(const QHostAddress &address) const = 0;
};
