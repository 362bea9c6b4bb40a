#include "editors/zvmoduleaddresschecker.h"

#include <QCoreApplication>
#include <QHostAddress>

bool ZvModuleAddressChecker::isAddressValid(const QHostAddress &address) const
{
    if (address.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    const quint32 value = address.toIPv4Address();
    const bool multicast = (value & 0xF0000000u) == 0xE0000000u;
    return value != 0 && value != 0xFFFFFFFFu && !multicast;
}

QString ZvModuleAddressChecker::rule() const
{
    return QCoreApplication::translate("ZvModuleAddressChecker",
                                       "Not 0.0.0.0, 255.255.255.255 or a multicast address (224.0.0.0 … 239.255.255.255)");
}
