#pragma once

#include <QList>
#include <QObject>
#include <QTimer>

#include "discovery/mdnsrecord.h"
#include "xwmeas/xwclock.h"

namespace Mdns {

// Records heard on the network, each kept for its TTL (RFC 6762 section 10).
// A goodbye (TTL 0) removes its record one second later, as does a record
// with the cache-flush bit for the others of its name and type that arrived
// more than a second before it (section 10.2): the second lets the rest of
// a burst of announcements arrive. At 80, 85, 90 and 95 % of a record's
// life shouldQuery() asks whoever cares to refresh it (section 5.2).
//
// Ages and deadlines are read from `clock`; a timer wakes the cache when the
// clock says the next thing is due.
class Cache : public QObject
{
    Q_OBJECT

public:
    explicit Cache(QObject *parent = nullptr, const XwMeas::Clock *clock = XwMeas::Clock::system());

    // Hostile senders cannot make the cache grow without bound: beyond this
    // many records, new ones are not kept.
    static constexpr int MaxRecords = 8192;

    void addRecord(const Record &record);
    // The most recently received record of the name and type.
    bool lookupRecord(const QByteArray &name, quint16 type, Record &record) const;
    // All of them (every type for ANY), most recent first.
    bool lookupRecords(const QByteArray &name, quint16 type, QList<Record> &records) const;
    // Records worth naming as known answers of a query: more than half of
    // their life left (RFC 6762 section 7.1), with the TTL that is left.
    QList<Record> knownAnswers(const QByteArray &name, quint16 type) const;
    // Forgets records at once, without recordExpired().
    void removeRecords(const QByteArray &name, quint16 type);
    int size() const { return int(m_entries.size()); }

public Q_SLOTS:
    void clear();
    // Stops the expiry timer until the next record arrives.
    void stop();
    // Expires, and asks to refresh, whatever the clock says is due, and sets
    // the timer for what comes next. The timer calls it; so may whoever has
    // moved a clock of their own.
    void processDue();

Q_SIGNALS:
    void shouldQuery(const Mdns::Record &record);
    void recordExpired(const Mdns::Record &record);

private:
    struct Entry
    {
        Record record;
        qint64 received = 0;
        qint64 expires = 0;
        QList<qint64> refreshAt; // ascending
    };

    qint64 now() const { return m_clock->nowMs(); }
    void setLife(Entry &entry, qint64 now, quint32 ttl);
    void schedule();

    QList<Entry> m_entries;
    const XwMeas::Clock *m_clock;
    QTimer m_timer{this}; // a child, so that it moves along to another thread
};

} // namespace Mdns
