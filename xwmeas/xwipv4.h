#pragma once

#include <QString>

namespace XwMeas {

// IPv4 addresses as people type them and the rules a module's network
// settings must keep. Only four decimal octets are an address: the C
// library's readings ("010" as octal eight, "1.2.3" as 1.2.0.3) would store
// something other than what was typed.
class XwIPv4
{
public:
    // Exactly four dot-separated decimal octets of one to three digits.
    static bool parse(const QString &text, quint32 &address);
    static QString toString(quint32 address);

    // Whether `text` is meant as an address rather than a host name: the
    // resolver reads digits-and-dots and 0x-prefixed forms as addresses.
    static bool looksNumeric(const QString &text);

    // A module can never be 0.0.0.0, the broadcast address or multicast.
    static bool isModuleAddress(quint32 address);
    // Contiguous ones from the top, at least one.
    static bool isMask(quint32 mask);
    static bool sameSubnet(quint32 a, quint32 b, quint32 mask) { return (a & mask) == (b & mask); }

    // An empty text when the static settings are sound, else what is wrong.
    // `gateway` 0 is no gateway.
    static QString checkSettings(quint32 address, quint32 mask, quint32 gateway);
};

} // namespace XwMeas
