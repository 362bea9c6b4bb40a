#pragma once

#include "uikit/hlhostaddresschecker.h"

// Refuses addresses no module can have: the unspecified address 0.0.0.0,
// the limited broadcast 255.255.255.255 and multicast groups (224.0.0.0/4).
// A connection to one of them could never reach a module, or would reach
// every host at once.
class ZvModuleAddressChecker : public HLHostAddressChecker
{
public:
    bool isAddressValid(const QHostAddress &address) const override;
    QString rule() const override;
};
