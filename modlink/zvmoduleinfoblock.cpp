/*
 * Converts the module information block between its byte image and its fields: the serial and
 * firmware version are UTF-8 text at fixed offsets, and the four codes are 16-bit words. toImage
 * starts from a zeroed image of ZvProto::InfoBlockSize bytes and writes each field in place.
 * fromImage checks the length first and then reads every field back.
 */
#include "modlink/zvmoduleinfoblock.h"

#include "modlink/zvbytes.h"
#include "modlink/zvproto.h"

namespace {

constexpr int SerialOffset = 0x20;
constexpr int SerialSize = 32;
constexpr int VersionOffset = 0x40;
constexpr int VersionSize = 22;
constexpr int SystemOffset = 0x56;
constexpr int TypeOffset = 0x58;
constexpr int ModOffset = 0x5A;
constexpr int RevisionOffset = 0x5C;

// A field without a terminator ends at the field's end.
QString textField(const QByteArray &image, int at, int size)
{
    // On an image that ends inside the field, mid returns only the bytes that are there.
    QByteArray field = image.mid(at, size);
    const qsizetype nul = field.indexOf('\0');
    if (nul >= 0)
        field.truncate(nul);
    return QString::fromUtf8(field);
}

void putTextField(QByteArray &image, int at, int size, const QString &text)
{
    // Text longer than the field is cut at `size` bytes. A shorter one fills only its own bytes,
    // so in toImage the rest stays zero and reads back as a terminator.
    const QByteArray utf8 = text.toUtf8().left(size);
    image.replace(at, utf8.size(), utf8);
}

void putU16(QByteArray &image, int at, quint16 v)
{
    // Low byte first, so 0x1234 becomes 0x34 at `at` and 0x12 at `at + 1`.
    image[at] = char(v & 0xFF);
    image[at + 1] = char(v >> 8);
}

} // namespace

QByteArray ZvModuleInfoBlock::toImage() const
{
    QByteArray image(ZvProto::InfoBlockSize, '\0');
    putTextField(image, SerialOffset, SerialSize, serial);
    putTextField(image, VersionOffset, VersionSize, firmwareVersion);
    putU16(image, SystemOffset, systemCode);
    putU16(image, TypeOffset, typeCode);
    putU16(image, ModOffset, modificationCode);
    putU16(image, RevisionOffset, revision);
    return image;
}

bool ZvModuleInfoBlock::fromImage(const QByteArray &image, ZvModuleInfoBlock &block)
{
    // The length check comes before any assignment, so a short image leaves `block` as it was.
    if (image.size() < ZvProto::InfoBlockSize)
        return false;
    block.serial = textField(image, SerialOffset, SerialSize);
    block.firmwareVersion = textField(image, VersionOffset, VersionSize);
    block.systemCode = ZvBytes::u16(image, SystemOffset);
    block.typeCode = ZvBytes::u16(image, TypeOffset);
    block.modificationCode = ZvBytes::u16(image, ModOffset);
    block.revision = ZvBytes::u16(image, RevisionOffset);
    return true;
}
