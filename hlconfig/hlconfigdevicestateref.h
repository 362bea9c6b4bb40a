#pragma once

// The live state of a configured module, delivered by the connection
// polling; shared between the poller and the document.
class HLConfigDeviceStateRef
{
public:
    virtual ~HLConfigDeviceStateRef() = default;
};
