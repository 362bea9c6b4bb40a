#pragma once

#include <QByteArray>
#include <QString>

// The module information block (input registers 1-96, 192 bytes): the codes
// that give the module's type, its serial number and firmware version.
class ZvModuleInfoBlock
{
public:
    QString serial;
    QString firmwareVersion;
    quint16 systemCode = 0;
    quint16 typeCode = 0;
    quint16 modificationCode = 0;
    quint16 revision = 0;

    // Bytes the block does not interpret are zero.
    QByteArray toImage() const;
    // False for an image shorter than the block.
    static bool fromImage(const QByteArray &image, ZvModuleInfoBlock &block);

    bool operator==(const ZvModuleInfoBlock &other) const = default;
};
