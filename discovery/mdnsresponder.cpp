/*
 * Announces, answers for and withdraws a list of local services over mDNS. Each entry pairs a
 * service with an optional fixed address. recordsOf turns an entry into PTR, enumeration PTR, SRV
 * and TXT records, plus an A or AAAA record for each interface. answersFor matches questions
 * against the entries to form groups, onMessageReceived picks a delay from the rate limits and
 * from sharing, and sendGroups packs the groups into messages, sending each record once and noting
 * multicast times. After stop(), addService, updateService and announce return early.
 */
#include "discovery/mdnsresponder.h"

#include <QRandomGenerator>
#include <QTimer>

#include "discovery/mdnsdefs.h"
#include "discovery/mdnspacket.h"
#include "discovery/mdnsserver.h"

namespace Mdns {

namespace {

// RFC 6762 section 6.2 asks for a second between multicasts of a record.
// Half a second (as avahi-daemon keeps it) still stops floods, and lets a
// querier that starts just after an announcement, which it missed, have its
// answer within the second.
constexpr qint64 RateLimitMs = 500;
constexpr quint32 LegacyTtl = 10; // RFC 6762 section 6.7
// Bounds on the work a flood of hostile queries can cause: questions looked
// at per query, and answers waiting for their delay.
constexpr int MaxQuestions = 64;
constexpr int MaxPendingAnswers = 256;

// Membership is by sameRecord, so the TTL and the case of names are ignored.
bool contains(const QList<Record> &list, const Record &record)
{
    return std::any_of(list.cbegin(), list.cend(), [&](const Record &r) { return r.sameRecord(record); });
}

// RFC 6762 section 7.1: an answer the querier already holds with at least
// half its TTL left is not sent.
bool knownToQuerier(const QList<Record> &known, const Record &record)
{
    return std::any_of(known.cbegin(), known.cend(), [&](const Record &k) {
        // The qint64 cast keeps the doubling from overflowing. With our TTL at 4500, a known TTL
        // of 2250 suppresses the record (4500 >= 4500), but 2000 does not (4000 < 4500).
        return k.sameRecord(record) && qint64(k.ttl()) * 2 >= qint64(record.ttl());
    });
}

bool wants(const Query &q, quint16 type)
{
    // An ANY question matches every type.
    return q.type() == type || q.type() == ANY;
}

} // namespace

// The clock supplies the times used for rate limiting.
Responder::Responder(Server *server, QObject *parent, const XwMeas::Clock *clock)
    : QObject(parent), m_server(server), m_clock(clock)
{
    connect(server, &Server::messageReceived, this, &Responder::onMessageReceived);
    connect(server, &Server::interfacesChanged, this, &Responder::onInterfacesChanged);
}

Responder::~Responder()
{
    // Destruction withdraws every service with goodbyes.
    stop();
}

int Responder::find(const Service &service) const
{
    // A service is identified by its type and instance name, without case. Host, port and
    // attributes may differ, which lets updateService replace them.
    for (int i = 0; i < m_entries.size(); ++i) {
        const Service &s = m_entries.at(i).service;
        if (sameName(s.type(), service.type()) && sameName(s.name(), service.name()))
            return i;
    }
    return -1;
}

QList<Service> Responder::services() const
{
    QList<Service> out;
    for (const Entry &e : m_entries)
        out.append(e.service);
    return out;
}

void Responder::addService(const Service &service, const QHostAddress &address)
{
    if (m_stopped)
        return;
    // Adding a service that is already known replaces its entry instead of adding a second one.
    const int i = find(service);
    if (i >= 0)
        m_entries[i] = Entry{service, address};
    else
        m_entries.append(Entry{service, address});
    // Two announcements, the second one second after the first.
    announce(service, 2);
}

void Responder::updateService(const Service &service)
{
    const int i = find(service);
    // Nothing is sent when the stored service already equals the new one.
    if (m_stopped || i < 0 || m_entries.at(i).service == service)
        return;
    const Service old = m_entries.at(i).service;
    m_entries[i].service = service;
    // Checked after the replacement, so the updated entry counts too; if the hostname is kept,
    // nothing is withdrawn.
    const bool oldHostInUse = std::any_of(m_entries.cbegin(), m_entries.cend(), [&](const Entry &e) {
        return sameName(e.service.hostname(), old.hostname());
    });
    if (!oldHostInUse) {
        // The old host record is no longer ours to answer for.
        Entry gone{old, m_entries.at(i).address};
        // Uses interface 0; an entry without a fixed address takes the server's address for that
        // index.
        Set set = recordsOf(gone, 0);
        // A type of 0 means recordsOf found no address and built no host record.
        if (set.address.type() && m_server) {
            Message bye;
            bye.setResponse(true);
            set.address.setTtl(0);
            bye.addRecord(set.address);
            m_server->sendMessage(bye);
        }
    }
    announce(service, 2);
}

void Responder::removeService(const Service &service)
{
    const int i = find(service);
    if (i < 0)
        return;
    // After stop() the goodbyes have already gone out, so the entry is only dropped.
    const Entry entry = m_entries.takeAt(i);
    if (!m_stopped)
        sendGoodbye(entry);
}

void Responder::stop()
{
    if (m_stopped)
        return;
    // Entries are taken one at a time, so sendGoodbye sees only those still left. The last service
    // on a host or of a type therefore also withdraws the address or enumeration record.
    while (!m_entries.isEmpty())
        sendGoodbye(m_entries.takeLast());
    m_stopped = true;
}

Responder::Set Responder::recordsOf(const Entry &entry, int interfaceIndex) const
{
    const Service &s = entry.service;
    const QByteArray full = s.fullName();
    Set set;
    set.ptr = Record(s.type(), PTR, OtherRecordTtl);
    set.ptr.setTarget(full);
    set.enumeration = Record(ServiceTypeEnumeration, PTR, OtherRecordTtl);
    set.enumeration.setTarget(s.type());
    // SRV, TXT and address records set the cache-flush bit. The two PTR records do not, and
    // onMessageReceived treats that as shared.
    set.srv = Record(full, SRV, HostRecordTtl, true);
    set.srv.setTarget(s.hostname());
    set.srv.setPort(s.port());
    set.txt = Record(full, TXT, OtherRecordTtl, true);
    set.txt.setAttributes(s.attributes());
    QHostAddress address = entry.address;
    // Without a fixed address, the interface's IPv4 address is used; with neither, set.address
    // stays a default Record of type 0.
    if (address.isNull() && m_server)
        address = m_server->ipv4Address(interfaceIndex);
    if (!address.isNull()) {
        const bool v6 = address.protocol() == QAbstractSocket::IPv6Protocol;
        set.address = Record(s.hostname(), v6 ? AAAA : A, HostRecordTtl, true);
        set.address.setAddress(address);
    }
    return set;
}

void Responder::announce(const Service &service, int repeats)
{
    const int i = find(service);
    if (m_stopped || i < 0 || !m_server)
        return;
    const Entry entry = m_entries.at(i);
    // Records are built per interface, because the address can differ between interfaces.
    for (const QNetworkInterface &iface : m_server->interfaces()) {
        const Set set = recordsOf(entry, iface.index());
        Group g;
        g.answers = {set.ptr, set.srv, set.txt};
        if (set.address.type())
            g.answers.append(set.address);
        g.additional = {set.enumeration};
        sendGroups({g}, iface.index(), nullptr);
    }
    if (repeats > 1) {
        // The service is looked up again when the timer fires. A removed service stops repeating,
        // and an updated one is announced as it now stands.
        QTimer::singleShot(1000, this, [this, service, repeats] {
            const int j = find(service);
            if (j >= 0)
                announce(m_entries.at(j).service, repeats - 1);
        });
    }
}

void Responder::sendGoodbye(const Entry &entry)
{
    if (!m_server)
        return;
    // The caller has already taken this entry out of m_entries, so the sharing checks below see
    // only other services.
    Set set = recordsOf(entry, 0);
    Group g;
    g.answers = {set.ptr, set.srv, set.txt};
    // The host and the type stay announced while other services use them.
    const bool hostShared = std::any_of(m_entries.cbegin(), m_entries.cend(), [&](const Entry &e) {
        return sameName(e.service.hostname(), entry.service.hostname());
    });
    const bool typeShared = std::any_of(m_entries.cbegin(), m_entries.cend(), [&](const Entry &e) {
        return sameName(e.service.type(), entry.service.type());
    });
    if (set.address.type() && !hostShared)
        g.answers.append(set.address);
    if (!typeShared)
        g.answers.append(set.enumeration);
    // TTL 0 marks every record as withdrawn.
    for (Record &r : g.answers)
        r.setTtl(0);
    for (const QNetworkInterface &iface : m_server->interfaces()) {
        // An address taken from the interface differs per interface.
        if (entry.address.isNull() && set.address.type() && !hostShared) {
            // The address built for index 0 is replaced by each interface's own address, and
            // dropped on an interface that has none.
            Record a = recordsOf(entry, iface.index()).address;
            a.setTtl(0);
            g.answers.removeIf([](const Record &r) { return r.type() == A || r.type() == AAAA; });
            if (a.type())
                g.answers.append(a);
        }
        sendGroups({g}, iface.index(), nullptr);
    }
}

void Responder::onInterfacesChanged()
{
    // Announces every service twice on the new set of interfaces.
    for (const Entry &e : std::as_const(m_entries))
        announce(e.service, 2);
}

QList<Responder::Group> Responder::answersFor(const Message &query) const
{
    const QList<Record> known = query.records();
    const int index = query.interfaceIndex();
    QList<Group> groups;
    // At most MaxQuestions questions are looked at; each pair of question and entry yields at most
    // one group.
    const QList<Query> queries = query.queries().mid(0, MaxQuestions);
    for (const Query &q : queries) {
        for (const Entry &e : m_entries) {
            const Service &s = e.service;
            const Set set = recordsOf(e, index);
            Group g;
            // A PTR question for the service type gets the PTR as its answer, with SRV, TXT and
            // the address as additional data.
            if (wants(q, PTR) && sameName(q.name(), s.type())) {
                g.answers.append(set.ptr);
                g.additional = {set.srv, set.txt};
                if (set.address.type())
                    g.additional.append(set.address);
            } else if (wants(q, PTR) && sameName(q.name(), ServiceTypeEnumeration)) {
                g.answers.append(set.enumeration);
            } else if (sameName(q.name(), s.fullName())) {
                if (wants(q, SRV))
                    g.answers.append(set.srv);
                if (wants(q, TXT))
                    g.answers.append(set.txt);
                if (wants(q, SRV) && set.address.type())
                    g.additional.append(set.address);
            } else if (sameName(q.name(), s.hostname()) && set.address.type() && wants(q, set.address.type())) {
                g.answers.append(set.address);
            }
            // Known-answer suppression covers additional records too; a group whose answers are
            // all known is dropped.
            g.answers.removeIf([&](const Record &r) { return knownToQuerier(known, r); });
            g.additional.removeIf([&](const Record &r) { return knownToQuerier(known, r); });
            if (!g.answers.isEmpty())
                groups.append(g);
        }
    }
    return groups;
}

void Responder::onMessageReceived(const Message &message)
{
    // Responses are other responders' business; with names taken as unique
    // there is no conflict to detect.
    if (m_stopped || message.isResponse() || message.queries().isEmpty())
        return;
    const QList<Group> groups = answersFor(message);
    if (groups.isEmpty())
        return;
    // A querier not on port 5353 is a simple resolver expecting a plain
    // unicast DNS answer (RFC 6762 section 6.7).
    if (message.port() != Port) {
        // Legacy answers go out at once, with no delay and no rate limit.
        sendGroups(groups, message.interfaceIndex(), &message);
        return;
    }
    const qint64 now = m_clock->nowMs();
    bool shared = false;
    qint64 delay = 0;
    for (const Group &g : groups) {
        for (const Record &r : g.answers) {
            // Records without the cache-flush bit (the PTR records) are treated as shared.
            shared = shared || !r.flushCache();
            // Waits until 500 ms after the record's last multicast on this interface: sent at 1000
            // with now at 1200 gives a delay of 300.
            const auto it = m_lastMulticast.constFind(rateKey(message.interfaceIndex(), r));
            if (it != m_lastMulticast.cend())
                delay = qMax(delay, *it + RateLimitMs - now);
        }
    }
    // Several responders may hold a shared record: a random delay spares the
    // link their simultaneous answers. A truncated query has more known
    // answers to follow (section 7.2).
    if (message.isTruncated())
        delay = qMax<qint64>(delay, QRandomGenerator::global()->bounded(400, 501));
    else if (shared)
        delay = qMax<qint64>(delay, QRandomGenerator::global()->bounded(20, 121));
    // bounded excludes its upper end, so the random delays are 400 to 500 ms or 20 to 120 ms. A
    // delay of zero or less means no limit applies.
    if (delay <= 0) {
        sendGroups(groups, message.interfaceIndex(), nullptr);
        return;
    }
    // While MaxPendingAnswers delayed answers are waiting, further queries get no answer.
    if (m_pendingAnswers >= MaxPendingAnswers)
        return;
    ++m_pendingAnswers;
    // Built again when sent, so that an update made meanwhile is what goes out.
    QTimer::singleShot(int(delay), this, [this, message] {
        // answersFor runs again, so suppression and data reflect the state at the time of sending.
        --m_pendingAnswers;
        if (!m_stopped)
            sendGroups(answersFor(message), message.interfaceIndex(), nullptr);
    });
}

QByteArray Responder::rateKey(int interfaceIndex, const Record &record) const
{
    // Joins the interface, the type and the lower-case name and target, so the limit holds per
    // interface and ignores case.
    return QByteArray::number(interfaceIndex) + '/' + QByteArray::number(record.type()) + '/'
        + nameKey(record.name()) + '/' + nameKey(record.target());
}

void Responder::sendGroups(const QList<Group> &groups, int interfaceIndex, const Message *legacyQuery)
{
    if (!m_server || groups.isEmpty())
        return;
    Message base;
    base.setResponse(true);
    // A legacy answer echoes the transaction id and the questions and goes to the querier's
    // address and port. Otherwise it is sent on the given interface.
    if (legacyQuery) {
        base.setTransactionId(legacyQuery->transactionId());
        for (const Query &q : legacyQuery->queries())
            base.addQuery(q);
        base.setAddress(legacyQuery->address());
        base.setPort(legacyQuery->port());
    } else {
        base.setInterfaceIndex(interfaceIndex);
    }
    const auto adapt = [&](Record r) {
        if (legacyQuery) {
            // Legacy resolvers get TTLs of at most 10 seconds and no cache-flush bit.
            r.setTtl(qMin(r.ttl(), LegacyTtl));
            r.setFlushCache(false);
        }
        return r;
    };

    QList<Record> sent; // every record once, even when services share a host
    // Only answers count for the rate limit; additional records do not.
    QList<Record> sentAnswers;
    Message current = base;
    bool currentEmpty = true;
    const auto flush = [&] {
        if (currentEmpty)
            return;
        m_server->sendMessage(current);
        current = base;
        currentEmpty = true;
    };
    for (const Group &g : groups) {
        QList<Record> answers;
        QList<Record> additional;
        for (const Record &r : g.answers) {
            // Skips a record already sent in an earlier group, whether as an answer or as
            // additional data.
            if (!contains(sent, r)) {
                answers.append(adapt(r));
                sent.append(r);
                sentAnswers.append(r);
            }
        }
        for (const Record &r : g.additional) {
            if (!contains(sent, r)) {
                additional.append(adapt(r));
                sent.append(r);
            }
        }
        // A group whose records all went out earlier adds nothing.
        if (answers.isEmpty() && additional.isEmpty())
            continue;
        Message candidate = current;
        for (const Record &r : std::as_const(answers))
            candidate.addRecord(r);
        for (const Record &r : std::as_const(additional))
            candidate.addAdditionalRecord(r);
        XwError err;
        // Measures the size by encoding the whole candidate, compression included.
        const int size = toPacket(candidate, err).size();
        // Splits only when the current message is not empty. A group is never split, so one larger
        // than PreferredPacketSize still goes out on its own.
        if (err.isSuccess() && size > PreferredPacketSize && !currentEmpty) {
            // This service's records start the next packet.
            flush();
            for (const Record &r : std::as_const(answers))
                current.addRecord(r);
            for (const Record &r : std::as_const(additional))
                current.addAdditionalRecord(r);
        } else {
            current = candidate;
        }
        currentEmpty = false;
    }
    // Sends the last message, which may be only partly filled.
    flush();

    if (!legacyQuery) {
        const qint64 now = m_clock->nowMs();
        // Past 4096 entries, those older than the rate limit are pruned, since they can no longer
        // delay anything.
        if (m_lastMulticast.size() > 4096)
            m_lastMulticast.removeIf([now](const auto &e) { return now - e.value() >= RateLimitMs; });
        // Every record sent in this call is stamped with the same time, taken after sending.
        for (const Record &r : std::as_const(sentAnswers))
            m_lastMulticast.insert(rateKey(interfaceIndex, r), now);
    }
}

} // namespace Mdns
