#pragma once

#include <QByteArray>
#include <QtGlobal>

// The CRC-32 of zlib and IEEE 802.3 (reflected 0xEDB88320, initial and final
// complement) that the module checks a written configuration image with.
class ZvCrc32
{
public:
    static quint32 of(const QByteArray &data) { return update(0, data.constData(), data.size()); }
    // Continues a running CRC: update(update(0, a), b) == of(a + b).
    static quint32 update(quint32 crc, const char *data, qsizetype size);
};
