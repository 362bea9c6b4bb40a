#include <QtTest>

#include "discovery/mdnscache.h"
#include "discovery/mdnsdefs.h"
#include "xwmeas/xwclock.h"

using namespace Mdns;

static Record txt(const QByteArray &value, quint32 ttl, bool flush = false)
{
    Record r("m._x._tcp.local.", TXT, ttl, flush);
    r.addAttribute("v", value);
    return r;
}

static QList<QByteArray> values(const Cache &cache)
{
    QList<Record> records;
    cache.lookupRecords("M._X._TCP.LOCAL.", TXT, records);
    QList<QByteArray> out;
    for (const Record &r : records)
        out << r.attributes().value("v");
    std::sort(out.begin(), out.end());
    return out;
}

// The cache decides by a manual clock here: each test moves time itself and
// asks the cache to act, instead of sleeping.
class TestMdnsCache : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void expiresAfterTtl();
    void goodbyeRemovesAfterOneSecond();
    void goodbyeOfUnknownRecordIgnored();
    void flushReplacesOlderRecords_data();
    void flushReplacesOlderRecords();
    void refreshKeepsRecord();
    void lookupPrefersNewest();
    void knownAnswersNeedHalfTheirLife();
    void shouldQueryBeforeExpiry();
    void timerActsWhenDue();
    void boundedSize();
};

void TestMdnsCache::expiresAfterTtl()
{
    XwMeas::ManualClock clock(5000);
    Cache cache(nullptr, &clock);
    QSignalSpy expired(&cache, &Cache::recordExpired);
    cache.addRecord(txt("a", 1));
    clock.advance(999);
    cache.processDue();
    QCOMPARE(values(cache), QList<QByteArray>{"a"});
    QCOMPARE(expired.size(), 0);
    clock.advance(1);
    cache.processDue();
    QCOMPARE(expired.size(), 1);
    QCOMPARE(expired.first().first().value<Record>().attributes().value("v"), QByteArray("a"));
    QVERIFY(values(cache).isEmpty());
}

void TestMdnsCache::goodbyeRemovesAfterOneSecond()
{
    XwMeas::ManualClock clock;
    Cache cache(nullptr, &clock);
    QSignalSpy expired(&cache, &Cache::recordExpired);
    cache.addRecord(txt("a", 4500));
    cache.addRecord(txt("b", 4500));
    clock.advance(300);
    cache.addRecord(txt("a", 0));
    // Still there until the grace second has passed.
    clock.advance(999);
    cache.processDue();
    QCOMPARE(values(cache).size(), 2);
    clock.advance(1);
    cache.processDue();
    QCOMPARE(expired.size(), 1);
    QCOMPARE(values(cache), QList<QByteArray>{"b"});
}

void TestMdnsCache::goodbyeOfUnknownRecordIgnored()
{
    XwMeas::ManualClock clock;
    Cache cache(nullptr, &clock);
    cache.addRecord(txt("a", 0));
    QCOMPARE(cache.size(), 0);
}

void TestMdnsCache::flushReplacesOlderRecords_data()
{
    QTest::addColumn<int>("ageMs");
    QTest::addColumn<QList<QByteArray>>("remaining");
    // Records of the same burst (up to a second old) are kept; older ones go.
    QTest::newRow("same burst") << 0 << QList<QByteArray>{"new", "old"};
    QTest::newRow("a second old") << 1000 << QList<QByteArray>{"new", "old"};
    QTest::newRow("older than a second") << 1001 << QList<QByteArray>{"new"};
}

void TestMdnsCache::flushReplacesOlderRecords()
{
    QFETCH(int, ageMs);
    QFETCH(QList<QByteArray>, remaining);
    XwMeas::ManualClock clock;
    Cache cache(nullptr, &clock);
    Record other("m._x._tcp.local.", SRV, 4500);
    other.setTarget("h.local.");
    cache.addRecord(other);
    cache.addRecord(txt("old", 4500));
    clock.advance(ageMs);
    cache.addRecord(txt("new", 4500, true));
    // Until the grace second is out, both stand.
    clock.advance(999);
    cache.processDue();
    QCOMPARE(values(cache), (QList<QByteArray>{"new", "old"}));
    clock.advance(1);
    cache.processDue();
    QCOMPARE(values(cache), remaining);
    Record srv;
    QVERIFY(cache.lookupRecord("m._x._tcp.local.", SRV, srv)); // other types untouched
}

void TestMdnsCache::refreshKeepsRecord()
{
    XwMeas::ManualClock clock;
    Cache cache(nullptr, &clock);
    QSignalSpy expired(&cache, &Cache::recordExpired);
    cache.addRecord(txt("a", 1));
    clock.advance(600);
    cache.addRecord(txt("a", 3));
    clock.advance(900); // past the first life
    cache.processDue();
    QCOMPARE(expired.size(), 0);
    QCOMPARE(cache.size(), 1);
    clock.advance(2099); // the new life ends 3 s after the refresh
    cache.processDue();
    QCOMPARE(expired.size(), 0);
    clock.advance(1);
    cache.processDue();
    QCOMPARE(expired.size(), 1);
    QCOMPARE(cache.size(), 0);
}

void TestMdnsCache::lookupPrefersNewest()
{
    XwMeas::ManualClock clock;
    Cache cache(nullptr, &clock);
    cache.addRecord(txt("second", 4500));
    clock.advance(20);
    cache.addRecord(txt("first", 4500));
    clock.advance(20);
    cache.addRecord(txt("second", 4500)); // heard again: now the newest
    Record r;
    QVERIFY(cache.lookupRecord("m._x._tcp.local.", TXT, r));
    QCOMPARE(r.attributes().value("v"), QByteArray("second"));
    QVERIFY(!cache.lookupRecord("m._x._tcp.local.", SRV, r));
    QList<Record> all;
    QVERIFY(cache.lookupRecords("m._x._tcp.local.", ANY, all));
    QCOMPARE(all.size(), 2);
    QCOMPARE(all.first().attributes().value("v"), QByteArray("second"));
}

void TestMdnsCache::knownAnswersNeedHalfTheirLife()
{
    XwMeas::ManualClock clock;
    Cache cache(nullptr, &clock);
    cache.addRecord(txt("short", 2));
    cache.addRecord(txt("long", 4500, true));
    cache.addRecord(txt("half", 4));
    clock.advance(1200);
    // "half" has 2800 of 4000 ms left, "short" 800 of 2000.
    QList<Record> known = cache.knownAnswers("m._x._tcp.local.", TXT);
    QCOMPARE(known.size(), 2);
    std::sort(known.begin(), known.end(), [](const Record &a, const Record &b) { return a.ttl() < b.ttl(); });
    QCOMPARE(known[0].attributes().value("v"), QByteArray("half"));
    QCOMPARE(known[0].ttl(), 2u);
    QCOMPARE(known[1].attributes().value("v"), QByteArray("long"));
    QCOMPARE(known[1].ttl(), 4498u); // what is left, in whole seconds
    QVERIFY(!known[1].flushCache());
    clock.advance(800); // "half" now has exactly half its life left: no more
    QCOMPARE(cache.knownAnswers("m._x._tcp.local.", TXT).size(), 1);
}

void TestMdnsCache::shouldQueryBeforeExpiry()
{
    XwMeas::ManualClock clock;
    Cache cache(nullptr, &clock);
    QSignalSpy query(&cache, &Cache::shouldQuery);
    QSignalSpy expired(&cache, &Cache::recordExpired);
    cache.addRecord(txt("a", 2));
    // Refresh points at 80, 85, 90 and 95 % of the 2 s life, each up to 2 %
    // (40 ms) later at random: each is asked for once, none early.
    const QList<QPair<qint64, int>> steps{{1599, 0}, {1641, 1}, {1699, 1}, {1741, 2},
                                          {1799, 2}, {1841, 3}, {1899, 3}, {1941, 4}};
    for (const auto &[at, queries] : steps) {
        clock.set(at);
        cache.processDue();
        QVERIFY2(query.size() == queries, qPrintable(QStringLiteral("at %1 ms: %2 queries").arg(at).arg(query.size())));
        QCOMPARE(expired.size(), 0);
    }
    clock.set(2000);
    cache.processDue();
    QCOMPARE(query.size(), 4);
    QCOMPARE(expired.size(), 1);
}

// The cache's own timer acts on what the clock says is due, without being
// asked: a record that arrives after another's end of life brings it on.
void TestMdnsCache::timerActsWhenDue()
{
    XwMeas::ManualClock clock;
    Cache cache(nullptr, &clock);
    QSignalSpy expired(&cache, &Cache::recordExpired);
    cache.addRecord(txt("a", 1));
    clock.advance(1000);
    cache.addRecord(txt("b", 4500));
    QVERIFY(expired.isEmpty()); // not from within addRecord
    QTRY_COMPARE_WITH_TIMEOUT(expired.size(), 1, 500);
    QCOMPARE(values(cache), QList<QByteArray>{"b"});
}

void TestMdnsCache::boundedSize()
{
    Cache cache;
    for (int i = 0; i < Cache::MaxRecords + 50; ++i) {
        Record r(QByteArray::number(i) + ".local.", A, 120);
        r.setAddress(QHostAddress(quint32(i)));
        cache.addRecord(r);
    }
    QCOMPARE(cache.size(), Cache::MaxRecords);
}

QTEST_GUILESS_MAIN(TestMdnsCache)
#include "tst_mdnscache.moc"
