/*
 * Builds and parses the fixed-size answer window: five little-endian 16-bit fields and six unused
 * bytes, then the data, zero-filled up to WindowSize.
 */
#include "modlink/zvcommandresponse.h"

#include "modlink/zvbytes.h"
#include "modlink/zvproto.h"

QByteArray ZvCommandResponse::toBytes() const
{
    QByteArray bytes;
    bytes.reserve(ZvProto::WindowSize);
    ZvBytes::putU16(bytes, status);
    ZvBytes::putU16(bytes, errorCode);
    ZvBytes::putU16(bytes, codeEcho);
    ZvBytes::putU16(bytes, sequenceEcho);
    ZvBytes::putU16(bytes, dataLength);
    bytes.append(6, '\0');
    // Cutting the data at the window keeps the fill count below from going negative. For example,
    // 300 bytes of data keep 220, and the image is 236 bytes.
    bytes.append(data.left(ZvProto::WindowSize - ZvProto::FrameHeaderSize));
    bytes.append(ZvProto::WindowSize - bytes.size(), '\0');
    return bytes;
}

bool ZvCommandResponse::fromBytes(const QByteArray &bytes, ZvCommandResponse &response)
{
    if (bytes.size() < ZvProto::FrameHeaderSize)
        return false;
    response.status = ZvBytes::u16(bytes, 0);
    response.errorCode = ZvBytes::u16(bytes, 2);
    response.codeEcho = ZvBytes::u16(bytes, 4);
    response.sequenceEcho = ZvBytes::u16(bytes, 6);
    response.dataLength = ZvBytes::u16(bytes, 8);
    // mid stops at the end of the buffer, so a declared length beyond the bytes read yields only
    // the bytes present, while dataLength keeps the declared value.
    response.data = bytes.mid(ZvProto::FrameHeaderSize, response.dataLength);
    return true;
}
