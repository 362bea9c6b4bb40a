/*
 * Keeps heard records in one flat list that is scanned linearly; each entry holds the clock time
 * it was received, its expiry and its pending refresh times. addRecord() applies goodbyes and
 * cache-flush before storing, and every change ends in schedule(), which points a single-shot
 * timer at the earliest expiry or refresh. processDue() then drops expired entries and consumes
 * passed refresh times, and it signals both only after rescheduling.
 */
#include "discovery/mdnscache.h"

#include <QRandomGenerator>

#include "discovery/mdnsdefs.h"

namespace Mdns {

namespace {

constexpr qint64 GraceMs = 1000;

bool matches(const Record &record, const QByteArray &name, quint16 type)
{
    return (type == ANY || record.type() == type) && sameName(record.name(), name);
}

} // namespace

Cache::Cache(QObject *parent, const XwMeas::Clock *clock)
    : QObject(parent), m_clock(clock)
{
    qRegisterMetaType<Mdns::Record>();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Cache::processDue);
}

void Cache::setLife(Entry &entry, qint64 t, quint32 ttl)
{
    // Example: a TTL of 120 received at t expires at t + 120000 ms, with refreshes near t + 96000,
    // 102000, 108000 and 114000, each up to 2400 ms later.
    const qint64 lifeMs = qint64(ttl) * 1000;
    entry.expires = t + lifeMs;
    entry.refreshAt.clear();
    // 80, 85, 90, 95 % plus up to 2 % at random, so that queriers sharing a
    // link do not all ask at once.
    for (int percent : {80, 85, 90, 95}) {
        const double share = (percent + QRandomGenerator::global()->bounded(2.0)) / 100.0;
        entry.refreshAt.append(t + qint64(lifeMs * share));
    }
}

void Cache::addRecord(const Record &record)
{
    const qint64 t = now();
    if (record.ttl() == 0) {
        // A goodbye is never stored. It only brings forward the expiry of the identical cached
        // record, with qMin keeping an earlier expiry from moving later, and it cancels that
        // record's refreshes.
        for (Entry &e : m_entries) {
            if (e.record.sameRecord(record)) {
                e.expires = qMin(e.expires, t + GraceMs);
                e.refreshAt.clear();
            }
        }
        schedule();
        return;
    }
    // Example: records of the same name and type with other data, received 3 s ago, now expire in
    // one second, while one received 0.5 s ago stays.
    if (record.flushCache()) {
        for (Entry &e : m_entries) {
            if (e.received < t - GraceMs && e.record.type() == record.type()
                && sameName(e.record.name(), record.name()) && !e.record.sameData(record)) {
                e.expires = qMin(e.expires, t + GraceMs);
                e.refreshAt.clear();
            }
        }
    }
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [&](const Entry &e) { return e.record.sameRecord(record); });
    if (it == m_entries.end()) {
        // At the limit a new record is dropped, but records already held are still renewed.
        // schedule() still runs because the flush above may have moved expiries.
        if (m_entries.size() >= MaxRecords) {
            schedule();
            return;
        }
        m_entries.append(Entry());
        it = m_entries.end() - 1;
    }
    it->record = record;
    it->received = t;
    setLife(*it, t, record.ttl());
    schedule();
}

bool Cache::lookupRecord(const QByteArray &name, quint16 type, Record &record) const
{
    const Entry *best = nullptr;
    for (const Entry &e : m_entries) {
        // With equal receive times the later entry in the list wins, because >= replaces the
        // earlier one.
        if (matches(e.record, name, type) && (!best || e.received >= best->received))
            best = &e;
    }
    if (best)
        record = best->record;
    return best;
}

bool Cache::lookupRecords(const QByteArray &name, quint16 type, QList<Record> &records) const
{
    // Matches are appended to `records` without clearing it first; stable_sort keeps list order
    // among equal receive times.
    QList<const Entry *> found;
    for (const Entry &e : m_entries) {
        if (matches(e.record, name, type))
            found.append(&e);
    }
    std::stable_sort(found.begin(), found.end(), [](const Entry *a, const Entry *b) { return a->received > b->received; });
    for (const Entry *e : found)
        records.append(e->record);
    return !found.isEmpty();
}

QList<Record> Cache::knownAnswers(const QByteArray &name, quint16 type) const
{
    const qint64 t = now();
    QList<Record> out;
    for (const Entry &e : m_entries) {
        if (!matches(e.record, name, type))
            continue;
        const qint64 left = e.expires - t;
        // Example: a TTL 4500 record is listed while more than 2250 s are left, with its TTL
        // rounded down to the whole seconds left.
        if (left * 2 > qint64(e.record.ttl()) * 1000) {
            Record r = e.record;
            r.setTtl(quint32(left / 1000));
            r.setFlushCache(false);
            out.append(r);
        }
    }
    return out;
}

void Cache::removeRecords(const QByteArray &name, quint16 type)
{
    m_entries.removeIf([&](const Entry &e) { return matches(e.record, name, type); });
    schedule();
}

void Cache::clear()
{
    m_entries.clear();
    m_timer.stop();
}

void Cache::stop()
{
    m_timer.stop();
}

void Cache::processDue()
{
    const qint64 t = now();
    QList<Record> expired;
    QList<Record> refresh;
    // Walking backwards lets removeAt() leave the entries not yet visited in place, and prepend()
    // restores list order in the signals. Several passed refresh times of one entry give a single
    // shouldQuery(), and an expired entry gets none.
    for (int i = m_entries.size() - 1; i >= 0; --i) {
        Entry &e = m_entries[i];
        if (e.expires <= t) {
            expired.prepend(e.record);
            m_entries.removeAt(i);
            continue;
        }
        bool due = false;
        while (!e.refreshAt.isEmpty() && e.refreshAt.first() <= t) {
            e.refreshAt.removeFirst();
            due = true;
        }
        if (due)
            refresh.prepend(e.record);
    }
    schedule();
    // Signals last: receivers may add or look up records.
    for (const Record &r : std::as_const(refresh))
        emit shouldQuery(r);
    for (const Record &r : std::as_const(expired))
        emit recordExpired(r);
}

void Cache::schedule()
{
    qint64 next = -1;
    for (const Entry &e : std::as_const(m_entries)) {
        qint64 at = e.expires;
        if (!e.refreshAt.isEmpty())
            at = qMin(at, e.refreshAt.first());
        if (next < 0 || at < next)
            next = at;
    }
    if (next < 0) {
        m_timer.stop();
        return;
    }
    // A time already passed gives 0, so processDue() runs from the next event-loop pass; longer
    // waits are capped at the int range that QTimer takes.
    const qint64 wait = qBound(qint64(0), next - now(), qint64(std::numeric_limits<int>::max()));
    m_timer.start(int(wait));
}

} // namespace Mdns
