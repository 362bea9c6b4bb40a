/*
 * Drives DNS-SD browsing of one service type on top of a Server and a Cache. Responses from the
 * server are filtered into the cache, and each instance they mention is checked by evaluate().
 * That check queues questions for the instance's missing SRV, TXT and address records, and reports
 * the instance once SRV and TXT are both cached. Queued questions go out only when
 * flushQuestions() runs, which each entry point calls after its evaluations. The cache's expiry
 * and refresh signals drive removals and refresh questions, and a single-shot timer repeats the
 * PTR query at a doubling interval.
 */
#include "discovery/mdnsbrowser.h"

#include "discovery/mdnscache.h"
#include "discovery/mdnsdefs.h"
#include "discovery/mdnspacket.h"
#include "discovery/mdnsserver.h"

namespace Mdns {

namespace {

constexpr int FirstInterval = 1000;
constexpr int MaxInterval = 3600 * 1000;
// The same question is not asked again within this time.
constexpr qint64 AskAgainMs = 1000;

QByteArray withDot(const QByteArray &name)
{
    return name.endsWith('.') ? name : name + '.';
}

} // namespace

Browser::Browser(Server *server, const QByteArray &type, Cache *cache, QObject *parent, const XwMeas::Clock *clock)
    : QObject(parent),
      m_server(server),
      m_cache(cache ? cache : new Cache(this, clock)),
      m_type(withDot(type)),
      m_clock(clock)
{
    qRegisterMetaType<Mdns::Service>();
    qRegisterMetaType<QNetworkInterface>();
    m_browseTimer.setSingleShot(true);
    connect(&m_browseTimer, &QTimer::timeout, this, &Browser::browseNow);
    connect(server, &Server::messageReceived, this, &Browser::onMessageReceived);
    connect(server, &Server::interfacesChanged, this, &Browser::onInterfacesChanged);
    connect(m_cache, &Cache::recordExpired, this, &Browser::onRecordExpired);
    connect(m_cache, &Cache::shouldQuery, this, &Browser::onShouldQuery);
    // The first query goes out from the event loop, so that it is sent from
    // whichever thread the browser ends up in.
    m_browseTimer.start(0);
}

QList<Service> Browser::services() const
{
    // Listed in QHash order, not in the order the services were found.
    QList<Service> out;
    for (const Known &k : m_known)
        out.append(k.service);
    return out;
}

void Browser::restart()
{
    // m_known is emptied before the removals are signalled, so a receiver that calls services()
    // already gets an empty list.
    const auto known = m_known;
    m_known.clear();
    for (const Known &k : known)
        emit serviceRemoved(k.service);
    QList<Record> pointers;
    m_cache->lookupRecords(m_type, PTR, pointers);
    // SRV and TXT records are dropped for every instance a cached PTR still names and for every
    // reported service, so an instance whose PTR has already gone is forgotten too.
    // removeRecords() emits no recordExpired(), so none of this reaches onRecordExpired().
    for (const Record &ptr : std::as_const(pointers)) {
        m_cache->removeRecords(ptr.target(), SRV);
        m_cache->removeRecords(ptr.target(), TXT);
    }
    for (const Known &k : known) {
        m_cache->removeRecords(k.service.fullName(), SRV);
        m_cache->removeRecords(k.service.fullName(), TXT);
    }
    m_cache->removeRecords(m_type, PTR);
    m_pending.clear();
    // Clearing m_lastAsked lets the first questions go out at once instead of being held back by
    // questions asked before the restart.
    m_lastAsked.clear();
    m_active = true;
    m_interval = FirstInterval;
    browseNow();
}

void Browser::stop()
{
    // m_known and the cache are kept; while inactive, responses, expiries and refresh requests are
    // ignored, and restart() later reports the kept services as removed.
    m_active = false;
    m_browseTimer.stop();
    m_pending.clear();
}

void Browser::onInterfacesChanged()
{
    // A new or changed interface: ask there at once (RFC 6762 section 8.3
    // asks the same of responders).
    if (!m_active)
        return;
    m_interval = FirstInterval;
    browseNow();
}

void Browser::browseNow()
{
    // m_server is a QPointer, so it reads as null once the server has been destroyed, and nothing
    // is then sent.
    if (!m_active || !m_server)
        return;
    Message query;
    query.addQuery(Query(m_type, PTR));
    // Known answers spare the responders answering what we hold (RFC 6762
    // section 7.1); they are cut short rather than let the query grow past
    // one unfragmented packet, which costs only some redundant answers.
    const QList<Record> known = m_cache->knownAnswers(m_type, PTR);
    // A rough size estimate: 12 bytes of header, the question, and for each known answer a fixed
    // part plus its target. With a 14-byte type and 30-byte targets the start is 32 and each
    // answer adds 44, so 31 answers fit (1396 bytes) and the 32nd, reaching 1440, ends the loop.
    int bytes = 12 + m_type.size() + 6;
    for (const Record &r : known) {
        bytes += 12 + r.target().size() + 2;
        if (bytes > PreferredPacketSize)
            break;
        query.addRecord(r);
    }
    m_server->sendMessage(query);
    // Instances named but not yet complete (a lost answer): their missing
    // records are asked again, since the known answers above keep the
    // responders from sending them unasked.
    QList<Record> pointers;
    m_cache->lookupRecords(m_type, PTR, pointers);
    for (const Record &ptr : std::as_const(pointers)) {
        // Only instances not yet reported are checked; index 0 is passed because no message says
        // which interface they were heard on.
        if (!m_known.contains(nameKey(ptr.target())) && isInstanceName(ptr.target()))
            evaluate(ptr.target(), 0);
    }
    flushQuestions();
    // The timer fires after the current interval, which then doubles up to the cap: 1000 ms now,
    // then 2000, 4000 and so on.
    m_browseTimer.start(m_interval);
    m_interval = qMin(m_interval * 2, MaxInterval);
}

bool Browser::isInstanceName(const QByteArray &name) const
{
    return sameName(parentName(name), m_type);
}

bool Browser::hasPointerTo(const QByteArray &instance) const
{
    QList<Record> pointers;
    m_cache->lookupRecords(m_type, PTR, pointers);
    return std::any_of(pointers.cbegin(), pointers.cend(),
                       [&](const Record &r) { return sameName(r.target(), instance); });
}

void Browser::onMessageReceived(const Message &message)
{
    if (!m_active || !message.isResponse())
        return;
    const QList<Record> records = message.allRecords();
    QList<QByteArray> instances;
    // note() keeps each instance once, compared with sameName(), so a response carrying its PTR,
    // SRV and TXT evaluates it only once.
    const auto note = [&](const QByteArray &instance) {
        if (!std::any_of(instances.cbegin(), instances.cend(), [&](const QByteArray &i) { return sameName(i, instance); }))
            instances.append(instance);
    };
    // Only records this browser needs are cached: PTRs of the browsed type that name an instance
    // under it, SRV and TXT of such instances, and every A or AAAA record whatever host it names.
    // Anything else in the response is dropped.
    for (const Record &r : records) {
        bool relevant = false;
        if (r.type() == PTR && sameName(r.name(), m_type)) {
            if (isInstanceName(r.target())) {
                relevant = true;
                note(r.target());
            }
        } else if ((r.type() == SRV || r.type() == TXT) && isInstanceName(r.name())) {
            relevant = true;
            note(r.name());
        } else if (r.type() == A || r.type() == AAAA) {
            relevant = true; // the resolvers and the cache's refresh need them
        }
        if (relevant)
            m_cache->addRecord(r);
    }
    // Evaluation runs after all records are cached, so an instance whose PTR, SRV and TXT arrive
    // in one response is reported complete, and nothing is asked that the same message already
    // supplies.
    for (const QByteArray &instance : std::as_const(instances))
        evaluate(instance, message.interfaceIndex());
    flushQuestions();
}

void Browser::evaluate(const QByteArray &instance, int interfaceIndex)
{
    const QByteArray key = nameKey(instance);
    // SRV or TXT records without a cached PTR to the instance leave it unreported; they stay
    // cached and count once a PTR arrives.
    if (!hasPointerTo(instance))
        return;
    Record srv;
    Record txt;
    const bool hasSrv = m_cache->lookupRecord(instance, SRV, srv) && srv.ttl() > 0;
    const bool hasTxt = m_cache->lookupRecord(instance, TXT, txt) && txt.ttl() > 0;
    if (!hasSrv)
        ask(instance, SRV);
    if (!hasTxt)
        ask(instance, TXT);
    if (hasSrv) {
        Record address;
        // Both address families are asked for only when neither an A nor an AAAA record of the SRV
        // target is cached.
        if (!m_cache->lookupRecord(srv.target(), A, address) && !m_cache->lookupRecord(srv.target(), AAAA, address)) {
            ask(srv.target(), A);
            ask(srv.target(), AAAA);
        }
    }
    // A service is reported once SRV and TXT are present; the host's address is not required for
    // that.
    if (!hasSrv || !hasTxt)
        return;

    Service service;
    service.setType(m_type);
    service.setName(firstLabel(instance));
    service.setHostname(srv.target());
    service.setPort(srv.port());
    service.setAttributes(txt.attributes());

    // A new instance is added and signalled. A known one is signalled again only when its Service
    // differs, so repeated announcements of the same data stay silent, and an update with index 0
    // keeps the interface heard before.
    auto it = m_known.find(key);
    if (it == m_known.end()) {
        m_known.insert(key, Known{service, interfaceIndex});
        emit serviceAdded(service, QNetworkInterface::interfaceFromIndex(interfaceIndex));
    } else if (!(it->service == service)) {
        it->service = service;
        if (interfaceIndex)
            it->interfaceIndex = interfaceIndex;
        const int index = it->interfaceIndex;
        emit serviceUpdated(service, QNetworkInterface::interfaceFromIndex(index));
    }
}

void Browser::onRecordExpired(const Record &record)
{
    if (!m_active)
        return;
    QByteArray instance;
    // Only PTRs of the browsed type and SRV or TXT of its instances matter; the instance is the
    // PTR's target or the record's own name.
    if (record.type() == PTR && sameName(record.name(), m_type))
        instance = record.target();
    else if ((record.type() == SRV || record.type() == TXT) && isInstanceName(record.name()))
        instance = record.name();
    else
        return;
    const auto it = m_known.find(nameKey(instance));
    if (it == m_known.end())
        return;
    Record srv;
    // The service goes once its PTR or every SRV of it has left the cache. When only a TXT expires
    // and no other TXT is cached, evaluate() queues a TXT question and returns, so the service
    // stays reported with its old attributes.
    if (!hasPointerTo(instance) || !m_cache->lookupRecord(instance, SRV, srv)) {
        const Service service = it->service;
        m_known.erase(it);
        emit serviceRemoved(service);
        return;
    }
    // Another record of the set remains (a flushed older TXT, say): report
    // the service as it now stands.
    evaluate(instance, it->interfaceIndex);
    flushQuestions();
}

void Browser::onShouldQuery(const Record &record)
{
    if (!m_active)
        return;
    bool ours = false;
    // Refreshes are asked only for the browsed type's PTRs and for SRV and TXT of reported
    // services; address records are left to expire.
    if (record.type() == PTR)
        ours = sameName(record.name(), m_type);
    else if (record.type() == SRV || record.type() == TXT)
        ours = m_known.contains(nameKey(record.name()));
    if (ours) {
        ask(record.name(), record.type());
        flushQuestions();
    }
}

void Browser::ask(const QByteArray &name, quint16 type)
{
    // A TXT question for an instance is keyed as "16/" followed by the name's nameKey, so an SRV
    // question for the same name has its own entry and its own one-second wait.
    const QByteArray key = QByteArray::number(type) + '/' + nameKey(name);
    const qint64 t = m_clock->nowMs();
    const auto it = m_lastAsked.constFind(key);
    if (it != m_lastAsked.cend() && t - *it < AskAgainMs)
        return;
    if (m_lastAsked.size() > 1024) // a flood of names must not grow this for ever
        m_lastAsked.removeIf([t](const auto &e) { return t - e.value() >= AskAgainMs; });
    m_lastAsked.insert(key, t);
    m_pending.append(Query(name, type));
}

void Browser::flushQuestions()
{
    if (m_pending.isEmpty() || !m_server || !m_active)
        return;
    // Several instances' questions share packets, which stay small.
    Message message;
    // Questions are packed by estimate: 12 bytes of header plus the name and 6 per question. With
    // 40-byte names each question adds 46, so 30 fit (1392 bytes) and the 31st starts a new
    // message.
    int bytes = 12;
    for (const Query &q : std::as_const(m_pending)) {
        if (bytes + q.name().size() + 6 > PreferredPacketSize) {
            m_server->sendMessage(message);
            message = Message();
            bytes = 12;
        }
        message.addQuery(q);
        bytes += q.name().size() + 6;
    }
    // The last message holds at least one question, since the list was not empty and every pass
    // adds one after any send.
    m_pending.clear();
    m_server->sendMessage(message);
}

} // namespace Mdns
