#pragma once

#include <QtGlobal>

// Constants of multicast DNS (RFC 6762) and DNS-SD (RFC 6763) shared by the
// engine's classes.
namespace Mdns {

// Record types the engine understands; others pass through as raw data.
constexpr quint16 A = 1;
constexpr quint16 PTR = 12;
constexpr quint16 TXT = 16;
constexpr quint16 AAAA = 28;
constexpr quint16 SRV = 33;
constexpr quint16 NSEC = 47;
constexpr quint16 ANY = 255;

constexpr quint16 Port = 5353;
constexpr const char *Ipv4Group = "224.0.0.251";
constexpr const char *Ipv6Group = "ff02::fb";

// Recommended TTLs (RFC 6762 section 10): records naming a host, and the rest.
constexpr quint32 HostRecordTtl = 120;
constexpr quint32 OtherRecordTtl = 4500;

// The name under which responders list their service types (RFC 6763 section 9).
constexpr const char *ServiceTypeEnumeration = "_services._dns-sd._udp.local.";

// Responses are kept below a typical Ethernet payload so that they are never
// fragmented; RFC 6762 section 17 caps any message at 9000 bytes.
constexpr int PreferredPacketSize = 1400;
constexpr int MaxPacketSize = 9000;

// The error type tag of the engine's errors and their codes.
constexpr const char *ErrorType = "mdns";
enum ErrorCode {
    MalformedPacket = -1,
    InvalidName = -2,
    InvalidRecord = -3,
    SocketError = -4,
};

} // namespace Mdns
