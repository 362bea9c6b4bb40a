/*
 * Keeps one UDP socket per address family on the shared multicast DNS port and joins the groups on
 * the interfaces that checkInterfaces picks. It sends messages and filters what arrives before
 * emitting messageReceived. checkInterfaces runs at start, on each timer tick and on a new name
 * filter; it opens missing sockets, drops joined interfaces that vanished or changed address, and
 * joins new ones. m_joined is the shared state that sending, receiving and ipv4Address all read.
 */
#include "discovery/mdnsserver.h"

#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QVariant>

#include "discovery/mdnsdefs.h"
#include "discovery/mdnspacket.h"

namespace Mdns {

namespace {

// Parsed once on first use and returned by reference for every send.
const QHostAddress &group4()
{
    static const QHostAddress g(QString::fromLatin1(Ipv4Group));
    return g;
}

const QHostAddress &group6()
{
    static const QHostAddress g(QString::fromLatin1(Ipv6Group));
    return g;
}

bool suitable(const QNetworkInterface &iface)
{
    const auto f = iface.flags();
    return iface.isValid() && (f & QNetworkInterface::IsUp) && (f & QNetworkInterface::IsRunning)
        && (f & QNetworkInterface::CanMulticast);
}

// checkInterfaces compares these lists whole, so a change of order also counts as an address
// change.
QList<QHostAddress> addressesOf(const QNetworkInterface &iface)
{
    QList<QHostAddress> out;
    for (const QNetworkAddressEntry &e : iface.addressEntries())
        out.append(e.ip());
    return out;
}

void registerTypes()
{
    qRegisterMetaType<Mdns::Message>();
    qRegisterMetaType<Mdns::Record>();
    qRegisterMetaType<Mdns::Query>();
    qRegisterMetaType<XwError>();
}

} // namespace

Server::Server(QObject *parent)
    : QObject(parent)
{
    registerTypes();
    // Set before start(), which starts the timer and checks at once, so the server is already
    // active when the constructor returns.
    m_checkTimer.setInterval(5000);
    connect(&m_checkTimer, &QTimer::timeout, this, &Server::checkInterfaces);
    start();
}

Server::~Server()
{
    stop();
}

void Server::setInterfaceNames(const QStringList &names)
{
    if (names == m_interfaceNames)
        return;
    m_interfaceNames = names;
    checkInterfaces();
}

QList<QNetworkInterface> Server::interfaces() const
{
    QList<QNetworkInterface> out;
    for (const Joined &j : m_joined)
        out.append(j.iface);
    return out;
}

// Reads the addresses saved at join time, not the live ones; null when the interface is not in use
// or has no IPv4 address.
QHostAddress Server::ipv4Address(int interfaceIndex) const
{
    for (const Joined &j : m_joined) {
        if (j.iface.index() != interfaceIndex)
            continue;
        for (const QHostAddress &a : j.addresses)
            if (a.protocol() == QAbstractSocket::IPv4Protocol)
                return a;
    }
    return {};
}

void Server::start()
{
    if (m_active)
        return;
    m_active = true;
    m_checkTimer.start();
    checkInterfaces();
}

void Server::stop()
{
    if (!m_active)
        return;
    m_active = false;
    m_checkTimer.stop();
    // Groups are left while the sockets that leave() uses still exist; the cleared list makes the
    // next start() join everything anew.
    for (const Joined &j : std::as_const(m_joined))
        leave(j);
    m_joined.clear();
    delete m_ipv4;
    delete m_ipv6;
    m_ipv4 = m_ipv6 = nullptr;
}

QUdpSocket *Server::openSocket(bool ipv6)
{
    auto *socket = new QUdpSocket(this);
    // Other responders and queriers on this host share the port.
    const auto mode = QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint;
    if (!socket->bind(ipv6 ? QHostAddress(QHostAddress::AnyIPv6) : QHostAddress(QHostAddress::AnyIPv4), Port, mode)) {
        // IPv6 may simply be absent; IPv4 failing is worth one report.
        if (!ipv6 && !m_warnedIpv4) {
            m_warnedIpv4 = true;
            emit error(XwError(SocketError, ErrorType,
                               QStringLiteral("Cannot bind the multicast DNS port %1: %2").arg(Port).arg(socket->errorString())));
        }
        delete socket;
        return nullptr;
    }
    // RFC 6762 section 11: multicast DNS is sent with IP TTL 255; the loop
    // back lets queriers and responders on this host hear each other.
    socket->setSocketOption(QAbstractSocket::MulticastTtlOption, 255);
    socket->setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);
    connect(socket, &QUdpSocket::readyRead, this, [this, socket] { readPending(socket); });
    return socket;
}

void Server::leave(const Joined &j)
{
    if (j.ipv4 && m_ipv4)
        m_ipv4->leaveMulticastGroup(group4(), j.iface);
    if (j.ipv6 && m_ipv6)
        m_ipv6->leaveMulticastGroup(group6(), j.iface);
}

void Server::checkInterfaces()
{
    if (!m_active)
        return;
    // Opened here rather than in start(), so a port that failed to bind is retried at every check.
    if (!m_ipv4)
        m_ipv4 = openSocket(false);
    if (!m_ipv6)
        m_ipv6 = openSocket(true);

    QList<QNetworkInterface> wanted;
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
        if (suitable(iface) && (m_interfaceNames.isEmpty() || m_interfaceNames.contains(iface.name())))
            wanted.append(iface);
    }

    bool changed = false;
    // Walks backwards so removeAt() skips nothing. An interface whose addresses changed is dropped
    // here and, no longer known, rejoined by the next loop in the same call, giving a single
    // interfacesChanged.
    for (int i = m_joined.size() - 1; i >= 0; --i) {
        const Joined &j = m_joined.at(i);
        const auto it = std::find_if(wanted.cbegin(), wanted.cend(), [&](const QNetworkInterface &w) {
            return w.index() == j.iface.index() && w.name() == j.iface.name();
        });
        if (it == wanted.cend() || addressesOf(*it) != j.addresses) {
            leave(j);
            m_joined.removeAt(i);
            changed = true;
        }
    }
    for (const QNetworkInterface &iface : std::as_const(wanted)) {
        const bool known = std::any_of(m_joined.cbegin(), m_joined.cend(),
                                       [&](const Joined &j) { return j.iface.index() == iface.index(); });
        if (known)
            continue;
        Joined j;
        j.iface = iface;
        j.addresses = addressesOf(iface);
        const bool hasV4 = std::any_of(j.addresses.cbegin(), j.addresses.cend(),
                                       [](const QHostAddress &a) { return a.protocol() == QAbstractSocket::IPv4Protocol; });
        const bool hasV6 = std::any_of(j.addresses.cbegin(), j.addresses.cend(),
                                       [](const QHostAddress &a) { return a.protocol() == QAbstractSocket::IPv6Protocol; });
        // A family is joined only when the interface has an address of it and its socket is open.
        j.ipv4 = hasV4 && m_ipv4 && m_ipv4->joinMulticastGroup(group4(), iface);
        j.ipv6 = hasV6 && m_ipv6 && m_ipv6->joinMulticastGroup(group6(), iface);
        // An interface where no join succeeded is not kept, so the next check tries it again.
        if (j.ipv4 || j.ipv6) {
            m_joined.append(j);
            changed = true;
        }
    }
    if (changed)
        emit interfacesChanged();
}

void Server::sendMessage(const Message &message)
{
    if (!m_active)
        return;
    XwError err;
    const QByteArray packet = toPacket(message, err);
    // Checked only after a successful encoding, so an encoding error is not overwritten.
    if (err.isSuccess() && packet.size() > MaxPacketSize)
        err = XwError(InvalidRecord, ErrorType, QStringLiteral("Multicast DNS message of %1 bytes is too long").arg(packet.size()));
    if (err.isError()) {
        emit error(err);
        return;
    }
    // An address means a unicast reply: it is sent once on the socket of that address's family, or
    // nowhere if that socket is closed.
    if (!message.address().isNull()) {
        const bool v6 = message.address().protocol() == QAbstractSocket::IPv6Protocol;
        QUdpSocket *socket = v6 ? m_ipv6 : m_ipv4;
        if (socket)
            socket->writeDatagram(packet, message.address(), message.port());
        return;
    }
    for (const Joined &j : std::as_const(m_joined)) {
        if (message.interfaceIndex() && message.interfaceIndex() != j.iface.index())
            continue;
        if (j.ipv4) {
            // One socket serves all interfaces, so the outgoing one is chosen before each write.
            m_ipv4->setMulticastInterface(j.iface);
            m_ipv4->writeDatagram(packet, group4(), Port);
        }
        if (j.ipv6) {
            QHostAddress group = group6();
            // The link-local group needs the interface as its scope to go out on that link.
            group.setScopeId(j.iface.name());
            m_ipv6->setMulticastInterface(j.iface);
            m_ipv6->writeDatagram(packet, group, Port);
        }
    }
}

void Server::readPending(QUdpSocket *socket)
{
    while (socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket->receiveDatagram();
        if (!datagram.isValid())
            break;
        handleDatagram(datagram);
    }
}

bool Server::isOnLink(const QHostAddress &sender, int interfaceIndex) const
{
    // Other senders must lie in a subnet of the arrival interface, or of any interface in use when
    // the index is 0.
    if (sender.isLoopback() || sender.isLinkLocal())
        return true;
    for (const Joined &j : m_joined) {
        if (interfaceIndex && j.iface.index() != interfaceIndex)
            continue;
        for (const QNetworkAddressEntry &e : j.iface.addressEntries())
            if (sender.isInSubnet(e.ip(), e.prefixLength()))
                return true;
    }
    return false;
}

void Server::handleDatagram(const QNetworkDatagram &datagram)
{
    // 0 means the interface is unknown; such packets pass this filter.
    const int index = datagram.interfaceIndex();
    if (index && std::none_of(m_joined.cbegin(), m_joined.cend(),
                              [index](const Joined &j) { return j.iface.index() == index; })) {
        return; // an interface excluded or not yet joined: not ours to hear
    }
    XwError err;
    Message message = fromPacket(datagram.data(), err);
    const QHostAddress destination = datagram.destinationAddress();
    // Drops undecodable packets, responses not from the mDNS port, and unicast packets from
    // senders off the link; a null destination skips the link test.
    if (err.isError() || (message.isResponse() && datagram.senderPort() != Port)
        || (!destination.isNull() && !destination.isMulticast() && !isOnLink(datagram.senderAddress(), index))) {
        // Packets ignored above for their interface are not counted.
        ++m_dropped;
        return;
    }
    // Stamped so that a reply can be sent back unicast through sendMessage().
    message.setAddress(datagram.senderAddress());
    message.setPort(quint16(datagram.senderPort()));
    message.setInterfaceIndex(index);
    emit messageReceived(message);
}

} // namespace Mdns
