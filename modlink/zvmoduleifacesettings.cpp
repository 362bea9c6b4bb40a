/*
 * Converts a module's network-interface settings to and from the fixed-size image the module
 * exchanges. The layout is: a u32 network port number, which is always 1, a NUL-padded UTF-8 name
 * at offset 4, the address, mask and gateway most significant byte first, a flags byte whose bit 0
 * enables automatic addressing, and the TCP port in two bytes with the low byte first. fromImage
 * accepts longer images but refuses shorter ones, leaving the settings untouched.
 */
#include "modlink/zvmoduleifacesettings.h"

#include "modlink/zvbytes.h"

namespace {

constexpr int NameOffset = 4;
constexpr int AddrOffset = 0x44;
constexpr int MaskOffset = 0x48;
constexpr int GateOffset = 0x4C;
constexpr int FlagsOffset = 0x50;
constexpr int PortOffset = 0x54;

// Addresses travel most significant byte first.
void putAddress(QByteArray &image, int at, const QHostAddress &address)
{
    // A null or non-IPv4 address is written as 0.
    bool ok = false;
    const quint32 v = address.isNull() ? 0 : address.toIPv4Address(&ok);
    const quint32 value = ok ? v : 0;
    image[at] = char(value >> 24);
    image[at + 1] = char(value >> 16);
    image[at + 2] = char(value >> 8);
    image[at + 3] = char(value);
}

quint32 address(const QByteArray &image, int at)
{
    return quint32(quint8(image[at])) << 24 | quint32(quint8(image[at + 1])) << 16
           | quint32(quint8(image[at + 2])) << 8 | quint32(quint8(image[at + 3]));
}

} // namespace

// Cuts the UTF-8 form to at most NameSize bytes without splitting a character. Example: a two-byte
// character at byte positions NameSize-1 and NameSize gives a cut at NameSize-1. A name of exactly
// NameSize bytes fills the field with no NUL after it.
QByteArray ZvModuleIfaceSettings::nameField(const QString &name)
{
    QByteArray utf8 = name.toUtf8();
    if (utf8.size() <= NameSize)
        return utf8;
    // Back off over continuation bytes (10xxxxxx) to the start of the
    // character that straddles the limit, and cut there.
    qsizetype cut = NameSize;
    while (cut > 0 && (quint8(utf8.at(cut)) & 0xC0) == 0x80)
        --cut;
    utf8.truncate(cut);
    return utf8;
}

QByteArray ZvModuleIfaceSettings::toImage() const
{
    QByteArray image(ImageSize, '\0');
    image[0] = 1; // network port number, u32 little-endian
    const QByteArray name = nameField(instName);
    // The name is at most NameSize bytes, so the rest of the field stays zero.
    image.replace(NameOffset, name.size(), name);
    putAddress(image, AddrOffset, ipAddr);
    putAddress(image, MaskOffset, ipMask);
    putAddress(image, GateOffset, ipGate);
    image[FlagsOffset] = autoIpEn ? 1 : 0;
    image[PortOffset] = char(tcpPort & 0xFF);
    image[PortOffset + 1] = char(tcpPort >> 8);
    return image;
}

bool ZvModuleIfaceSettings::fromImage(const QByteArray &image, ZvModuleIfaceSettings &settings)
{
    if (image.size() < ImageSize)
        return false;
    // A name that fills all NameSize bytes has no NUL, and then it is taken whole.
    QByteArray name = image.mid(NameOffset, NameSize);
    const qsizetype nul = name.indexOf('\0');
    if (nul >= 0)
        name.truncate(nul);
    settings.instName = QString::fromUtf8(name);
    settings.ipAddr = QHostAddress(address(image, AddrOffset));
    settings.ipMask = QHostAddress(address(image, MaskOffset));
    const quint32 gate = address(image, GateOffset);
    // A zero gateway becomes a null address, while zero address and mask values stay zero
    // addresses.
    settings.ipGate = gate ? QHostAddress(gate) : QHostAddress();
    settings.autoIpEn = quint8(image.at(FlagsOffset)) & 1;
    settings.tcpPort = ZvBytes::u16(image, PortOffset);
    return true;
}
