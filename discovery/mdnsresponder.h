#pragma once

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>

#include "discovery/mdnsmessage.h"
#include "discovery/mdnsservice.h"
#include "xwmeas/xwclock.h"

namespace Mdns {

class Server;

// Announces services on the link and answers questions about them
// (RFC 6762 sections 6 and 8, RFC 6763 section 12): for each service a PTR
// from its type (and from the service type enumeration), its SRV and TXT,
// and the A (or AAAA) record of its host. A new or changed service is
// announced twice, one second apart; answers leave out what the querier
// already knows (known-answer suppression), carry all of a service's records
// in one packet, come after 20-120 ms when they hold shared records and at
// once when they hold only unique ones, and no record is multicast on an
// interface more often than twice a second. Removing a service or stopping
// sends goodbyes (TTL 0). Names are taken as unique without probing.
class Responder : public QObject
{
    Q_OBJECT

public:
    // The clock decides when a record may be multicast again.
    explicit Responder(Server *server, QObject *parent = nullptr,
                       const XwMeas::Clock *clock = XwMeas::Clock::system());
    ~Responder() override;

    // address: where the service is reachable; a null address answers with
    // the IPv4 address of the interface the answer goes out on. A service of
    // the same type and name is replaced.
    void addService(const Service &service, const QHostAddress &address = {});
    // Takes the service's new port, host or TXT attributes (found by type and
    // name) and announces what changed.
    void updateService(const Service &service);
    void removeService(const Service &service);
    QList<Service> services() const;

public Q_SLOTS:
    // Withdraws every service with goodbyes and answers nothing more.
    void stop();

private:
    struct Entry
    {
        Service service;
        QHostAddress address;
    };
    // The records of one service that travel together in a packet.
    struct Group
    {
        QList<Record> answers;
        QList<Record> additional;
    };
    struct Set
    {
        Record ptr;
        Record enumeration;
        Record srv;
        Record txt;
        Record address; // null type when no address is known on the interface
    };

    int find(const Service &service) const;
    Set recordsOf(const Entry &entry, int interfaceIndex) const;
    void announce(const Service &service, int repeats);
    void sendGoodbye(const Entry &entry);
    void onMessageReceived(const Message &message);
    void onInterfacesChanged();
    QList<Group> answersFor(const Message &query) const;
    void sendGroups(const QList<Group> &groups, int interfaceIndex, const Message *legacyQuery);
    QByteArray rateKey(int interfaceIndex, const Record &record) const;

    QPointer<Server> m_server;
    QList<Entry> m_entries;
    bool m_stopped = false;
    int m_pendingAnswers = 0;
    QHash<QByteArray, qint64> m_lastMulticast; // rateKey -> clock ms
    const XwMeas::Clock *m_clock;
};

} // namespace Mdns
