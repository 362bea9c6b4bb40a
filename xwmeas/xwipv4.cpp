/*
 * Parses and formats dotted IPv4 addresses held as 32-bit integers with the first octet in the top
 * byte. Also checks a module's static settings in a fixed order (address, mask, broadcast,
 * gateway) and returns the first problem as translated text.
 */
#include "xwmeas/xwipv4.h"

#include <QCoreApplication>
#include <QStringList>

namespace XwMeas {

bool XwIPv4::parse(const QString &text, quint32 &address)
{
    // split keeps empty parts, so "1..2.3" has four parts but one of them is empty and fails
    // below.
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    quint32 value = 0;
    for (const QString &part : parts) {
        if (part.isEmpty() || part.size() > 3)
            return false;
        // Only ASCII digits pass, so signs, blanks and hex never reach toUInt. Three digits cap
        // the value at 999, which is then checked against 255.
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        const uint octet = part.toUInt();
        if (octet > 255)
            return false;
        value = (value << 8) | octet;
    }
    address = value;
    return true;
}

QString XwIPv4::toString(quint32 address)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(address >> 24)
        .arg((address >> 16) & 0xFF)
        .arg((address >> 8) & 0xFF)
        .arg(address & 0xFF);
}

bool XwIPv4::looksNumeric(const QString &text)
{
    // A host name's last label is never all digits; inet_aton's forms are.
    QString name = text;
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    const QString last = name.section(QLatin1Char('.'), -1);
    if (last.isEmpty())
        return false;
    if (last.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        return true;
    for (const QChar c : last) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

bool XwIPv4::isModuleAddress(quint32 address)
{
    const bool multicast = (address >> 28) == 0xE;
    return address != 0 && address != 0xFFFFFFFFu && !multicast;
}

bool XwIPv4::isMask(quint32 mask)
{
    // Ones from the top: the inverse plus one is a power of two.
    const quint32 host = ~mask;
    return mask != 0 && (host & (host + 1)) == 0;
}

QString XwIPv4::checkSettings(quint32 address, quint32 mask, quint32 gateway)
{
    if (!isModuleAddress(address))
        return QCoreApplication::translate("XwIPv4", "%1 cannot be a module address").arg(toString(address));
    if (!isMask(mask))
        return QCoreApplication::translate("XwIPv4", "%1 is not a network mask").arg(toString(mask));
    // The subnet's own broadcast address reaches every host on it. Subnets
    // of one or two addresses have none.
    if (~mask > 1 && (address & ~mask) == ~mask)
        return QCoreApplication::translate("XwIPv4", "%1 is the broadcast address of its subnet").arg(toString(address));
    // A gateway must itself be a usable module address inside the module's subnet.
    if (gateway != 0 && (!isModuleAddress(gateway) || !sameSubnet(address, gateway, mask)))
        return QCoreApplication::translate("XwIPv4", "The gateway %1 is outside the subnet of %2/%3")
            .arg(toString(gateway), toString(address), toString(mask));
    return QString();
}

} // namespace XwMeas
