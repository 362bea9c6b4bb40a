/*
 * Serialises and parses a command frame: a little-endian header of signature, code and sequence
 * number, reserved zeros, then the payload.
 */
#include "modlink/zvcommandrequest.h"

#include "modlink/zvbytes.h"
#include "modlink/zvproto.h"

qsizetype ZvCommandRequest::toBytesSize() const
{
    return ZvProto::FrameHeaderSize + data.size();
}

QByteArray ZvCommandRequest::toBytes() const
{
    QByteArray bytes;
    bytes.reserve(toBytesSize());
    ZvBytes::putU32(bytes, signature);
    ZvBytes::putU16(bytes, code);
    ZvBytes::putU16(bytes, sequence);
    // The header is 4 + 2 + 2 + 8 = 16 bytes, which is where fromBytes starts the data.
    bytes.append(8, '\0');
    bytes.append(data);
    return bytes;
}

bool ZvCommandRequest::fromBytes(const QByteArray &bytes, ZvCommandRequest &request)
{
    if (bytes.size() < ZvProto::FrameHeaderSize)
        return false;
    request.signature = ZvBytes::u32(bytes, 0);
    request.code = ZvBytes::u16(bytes, 4);
    request.sequence = ZvBytes::u16(bytes, 6);
    // The reserved bytes are skipped without any check.
    request.data = bytes.mid(ZvProto::FrameHeaderSize);
    return true;
}
