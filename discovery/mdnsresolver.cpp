/*
 * Resolves a host name over mDNS, using a shared or private cache together with repeated queries.
 * Cached A and AAAA records are reported first. ask() then queries with the known answers attached
 * and re-arms a single-shot timer whose interval doubles. Responses and cache expiries keep
 * m_addresses, the list of reported addresses, up to date. The cache's refresh requests turn into
 * queries for a single type.
 */
#include "discovery/mdnsresolver.h"

#include "discovery/mdnscache.h"
#include "discovery/mdnsdefs.h"
#include "discovery/mdnsserver.h"

namespace Mdns {

namespace {
// Caps the retry interval at one hour in milliseconds: the waits run 1, 2, 4 ... 2048 seconds,
// then stay at 3600.
constexpr int MaxInterval = 3600 * 1000;
}

Resolver::Resolver(Server *server, const QByteArray &name, Cache *cache, QObject *parent, const XwMeas::Clock *clock)
    : QObject(parent), m_server(server), m_cache(cache ? cache : new Cache(this, clock)),
      m_name(name.endsWith('.') ? name : name + '.')
{
    m_timer.setSingleShot(true);
    // Retries stop once any address is known; the interval keeps its doubled value.
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_addresses.isEmpty())
            ask();
    });
    connect(server, &Server::messageReceived, this, &Resolver::onMessageReceived);
    // A changed interface set triggers a new query at once, even when addresses are already known.
    connect(server, &Server::interfacesChanged, this, &Resolver::ask);
    connect(m_cache, &Cache::recordExpired, this, &Resolver::onRecordExpired);
    connect(m_cache, &Cache::shouldQuery, this, &Resolver::onShouldQuery);
    // From the event loop, so that whoever created the resolver is connected
    // before the cached addresses are reported.
    QMetaObject::invokeMethod(this, [this] {
        QList<Record> records;
        m_cache->lookupRecords(m_name, A, records);
        m_cache->lookupRecords(m_name, AAAA, records);
        for (const Record &r : std::as_const(records))
            report(r);
        if (m_addresses.isEmpty())
            ask();
    }, Qt::QueuedConnection);
}

void Resolver::ask()
{
    if (!m_server)
        return;
    Message query;
    query.addQuery(Query(m_name, A));
    query.addQuery(Query(m_name, AAAA));
    // Cached answers go along with the query, so responders holding the same records can stay
    // silent.
    for (const Record &r : m_cache->knownAnswers(m_name, ANY))
        query.addRecord(r);
    m_server->sendMessage(query);
    m_timer.start(m_interval);
    // Doubled after the timer starts, so the first wait is 1000 ms, then 2000, then 4000.
    m_interval = qMin(m_interval * 2, MaxInterval);
}

void Resolver::report(const Record &record)
{
    // Goodbyes (TTL 0) and addresses already reported raise no signal, so an address repeated in
    // later responses is reported once.
    if (record.ttl() == 0 || m_addresses.contains(record.address()))
        return;
    m_addresses.append(record.address());
    emit resolved(record.address());
}

void Resolver::onMessageReceived(const Message &message)
{
    if (!message.isResponse())
        return;
    for (const Record &r : message.allRecords()) {
        if ((r.type() == A || r.type() == AAAA) && sameName(r.name(), m_name)) {
            m_cache->addRecord(r);
            report(r);
        }
    }
}

void Resolver::onRecordExpired(const Record &record)
{
    // Gone from the cache: should it come back, it is reported again.
    if ((record.type() == A || record.type() == AAAA) && sameName(record.name(), m_name))
        m_addresses.removeAll(record.address());
}

void Resolver::onShouldQuery(const Record &record)
{
    if ((record.type() == A || record.type() == AAAA) && sameName(record.name(), m_name) && m_server) {
        Message query;
        // Asks only for the type that the cache wants refreshed, without known answers.
        query.addQuery(Query(m_name, record.type()));
        m_server->sendMessage(query);
    }
}

} // namespace Mdns
