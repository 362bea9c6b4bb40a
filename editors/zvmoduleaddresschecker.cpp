#include "editors/zvmoduleaddresschecker.h"

#include <QHostAddress>

bool ZvModuleAddressChecker::isAddressValid(const QHostAddress &address) const
{
    if (address.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    const quint32 value = address.toIPv4Address();
    const bool multicast = (value & 0xF0000000u) == 0xE0000000u;
    return value != 0 && value != 0xFFFFFFFFu && !multicast;
}
