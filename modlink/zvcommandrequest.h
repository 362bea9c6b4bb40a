#pragma once

#include <QByteArray>
#include <QtGlobal>

// The byte image of a command as written from register 0xFE00:
// signature, code, sequence number, 8 reserved bytes, then the data.
class ZvCommandRequest
{
public:
    quint32 signature = 0;
    quint16 code = 0;
    quint16 sequence = 0;
    QByteArray data;

    QByteArray toBytes() const;
    // Number of registers the frame occupies: an odd length is padded.
    int registerCount() const { return int((toBytesSize() + 1) / 2); }

    // Decodes a received frame; false if it is shorter than the header.
    static bool fromBytes(const QByteArray &bytes, ZvCommandRequest &request);

private:
    qsizetype toBytesSize() const;
};
