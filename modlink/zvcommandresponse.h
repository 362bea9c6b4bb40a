#pragma once

#include <QByteArray>
#include <QtGlobal>

// The byte image of a command answer as read from register 0xFE80 (always
// the whole 236-byte window): status, module error code, echoes, data length,
// 6 bytes not interpreted, then the data.
class ZvCommandResponse
{
public:
    quint16 status = 0;
    quint16 errorCode = 0;
    quint16 codeEcho = 0;
    quint16 sequenceEcho = 0;
    quint16 dataLength = 0;     // as declared; may exceed what the window holds
    QByteArray data;            // at most the 220 bytes the window holds

    // The full window image, zero-filled; data beyond the window is dropped.
    QByteArray toBytes() const;
    // Decodes a window image; false if it is shorter than the header.
    static bool fromBytes(const QByteArray &bytes, ZvCommandResponse &response);
};
