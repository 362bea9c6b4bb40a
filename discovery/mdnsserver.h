#pragma once

#include <QHostAddress>
#include <QList>
#include <QNetworkInterface>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include "discovery/mdnsmessage.h"
#include "xwmeas/xwerror.h"

class QNetworkDatagram;
class QUdpSocket;

namespace Mdns {

// Sends and receives multicast DNS messages on port 5353 of every suitable
// interface: up, running and multicast-capable (the loopback interface too
// when it can multicast), optionally only those named. Joins 224.0.0.251 on
// each with an IPv4 address and ff02::fb where IPv6 is present, and checks
// the interfaces again every checkInterval() ms. Starts at construction.
//
// Received packets are checked before anyone sees them: malformed ones,
// responses not from port 5353 (RFC 6762 section 6), unicast packets from
// senders off the link, and packets of interfaces not in use are dropped.
class Server : public QObject
{
    Q_OBJECT

public:
    explicit Server(QObject *parent = nullptr);
    ~Server() override;

    bool isActive() const { return m_active; }

    // Names of the interfaces to use; empty means every suitable one.
    QStringList interfaceNames() const { return m_interfaceNames; }
    void setInterfaceNames(const QStringList &names);

    int checkInterval() const { return m_checkTimer.interval(); }
    void setCheckInterval(int ms) { m_checkTimer.setInterval(ms); }

    // The interfaces in use (joined on at least one address family).
    QList<QNetworkInterface> interfaces() const;
    // The first IPv4 address of an interface in use, for answers that name
    // "this host" on it.
    QHostAddress ipv4Address(int interfaceIndex) const;

    quint64 droppedPackets() const { return m_dropped; }

public Q_SLOTS:
    void start();
    // Leaves the groups and closes the sockets: nothing is sent or received
    // until start().
    void stop();
    void checkInterfaces();
    // Multicasts the message on every interface in use (or only on its
    // interfaceIndex()), or sends it to its address() and port() when set.
    void sendMessage(const Mdns::Message &message);

Q_SIGNALS:
    void messageReceived(const Mdns::Message &message);
    // The set of interfaces in use or their addresses changed (also on start).
    void interfacesChanged();
    void error(const XwError &err);

private:
    struct Joined
    {
        QNetworkInterface iface;
        QList<QHostAddress> addresses;
        bool ipv4 = false;
        bool ipv6 = false;
    };

    QUdpSocket *openSocket(bool ipv6);
    void readPending(QUdpSocket *socket);
    void handleDatagram(const QNetworkDatagram &datagram);
    bool isOnLink(const QHostAddress &sender, int interfaceIndex) const;
    void leave(const Joined &joined);

    bool m_active = false;
    QStringList m_interfaceNames;
    QTimer m_checkTimer{this}; // a child, so that it moves along to another thread
    QUdpSocket *m_ipv4 = nullptr;
    QUdpSocket *m_ipv6 = nullptr;
    QList<Joined> m_joined;
    quint64 m_dropped = 0;
    bool m_warnedIpv4 = false;
};

} // namespace Mdns
