#pragma once

#include <QByteArray>

#include "discovery/mdnsmessage.h"
#include "xwmeas/xwerror.h"

namespace Mdns {

// Reads a received packet. Every packet is taken as hostile: a compression
// pointer must point backwards into the packet, names and labels keep their
// length limits, counts must fit the packet, record data must be consumed
// exactly, and nothing is read past the end. Any fault drops the whole packet
// (an error in err, an empty message returned).
Message fromPacket(const QByteArray &packet, XwError &err);

// Writes a message, compressing repeated name suffixes. Fails on names that
// cannot be written (empty or over-long labels, names over 255 bytes) and on
// TXT entries over 255 bytes.
QByteArray toPacket(const Message &message, XwError &err);

} // namespace Mdns
