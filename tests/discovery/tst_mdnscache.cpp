#include <QtTest>

#include "discovery/mdnscache.h"
#include "discovery/mdnsdefs.h"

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
    void boundedSize();
};

void TestMdnsCache::expiresAfterTtl()
{
    Cache cache;
    QSignalSpy expired(&cache, &Cache::recordExpired);
    cache.addRecord(txt("a", 1));
    QCOMPARE(values(cache), QList<QByteArray>{"a"});
    QTRY_COMPARE_WITH_TIMEOUT(expired.size(), 1, 10000);
    QCOMPARE(expired.first().first().value<Record>().attributes().value("v"), QByteArray("a"));
    QVERIFY(values(cache).isEmpty());
}

void TestMdnsCache::goodbyeRemovesAfterOneSecond()
{
    Cache cache;
    QSignalSpy expired(&cache, &Cache::recordExpired);
    cache.addRecord(txt("a", 4500));
    cache.addRecord(txt("b", 4500));
    cache.addRecord(txt("a", 0));
    // Still there until the grace second has passed.
    QCOMPARE(values(cache).size(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(expired.size(), 1, 10000);
    QCOMPARE(values(cache), QList<QByteArray>{"b"});
}

void TestMdnsCache::goodbyeOfUnknownRecordIgnored()
{
    Cache cache;
    cache.addRecord(txt("a", 0));
    QCOMPARE(cache.size(), 0);
}

void TestMdnsCache::flushReplacesOlderRecords_data()
{
    QTest::addColumn<int>("ageMs");
    QTest::addColumn<QList<QByteArray>>("remaining");
    // Records of the same burst (under a second old) are kept; older ones go.
    QTest::newRow("same burst") << 0 << QList<QByteArray>{"new", "old"};
    QTest::newRow("older than a second") << 1300 << QList<QByteArray>{"new"};
}

void TestMdnsCache::flushReplacesOlderRecords()
{
    QFETCH(int, ageMs);
    QFETCH(QList<QByteArray>, remaining);
    Cache cache;
    Record other("m._x._tcp.local.", SRV, 4500);
    other.setTarget("h.local.");
    cache.addRecord(other);
    cache.addRecord(txt("old", 4500));
    if (ageMs)
        QTest::qWait(ageMs);
    cache.addRecord(txt("new", 4500, true));
    // Waiting out the grace second shows what stays.
    QTest::qWait(1500);
    QCOMPARE(values(cache), remaining);
    Record srv;
    QVERIFY(cache.lookupRecord("m._x._tcp.local.", SRV, srv)); // other types untouched
}

void TestMdnsCache::refreshKeepsRecord()
{
    Cache cache;
    QSignalSpy expired(&cache, &Cache::recordExpired);
    cache.addRecord(txt("a", 1));
    QTest::qWait(600);
    cache.addRecord(txt("a", 3));
    QTest::qWait(900);
    QCOMPARE(expired.size(), 0);
    QCOMPARE(cache.size(), 1);
}

void TestMdnsCache::lookupPrefersNewest()
{
    Cache cache;
    cache.addRecord(txt("first", 4500));
    QTest::qWait(20);
    cache.addRecord(txt("second", 4500));
    Record r;
    QVERIFY(cache.lookupRecord("m._x._tcp.local.", TXT, r));
    QCOMPARE(r.attributes().value("v"), QByteArray("second"));
    QVERIFY(!cache.lookupRecord("m._x._tcp.local.", SRV, r));
    QList<Record> all;
    QVERIFY(cache.lookupRecords("m._x._tcp.local.", ANY, all));
    QCOMPARE(all.size(), 2);
}

void TestMdnsCache::knownAnswersNeedHalfTheirLife()
{
    Cache cache;
    cache.addRecord(txt("short", 2));
    cache.addRecord(txt("long", 4500, true));
    QTest::qWait(1200);
    const QList<Record> known = cache.knownAnswers("m._x._tcp.local.", TXT);
    QCOMPARE(known.size(), 1);
    QCOMPARE(known.first().attributes().value("v"), QByteArray("long"));
    QVERIFY(known.first().ttl() <= 4500 && known.first().ttl() >= 4490);
    QVERIFY(!known.first().flushCache());
}

void TestMdnsCache::shouldQueryBeforeExpiry()
{
    Cache cache;
    QSignalSpy query(&cache, &Cache::shouldQuery);
    QSignalSpy expired(&cache, &Cache::recordExpired);
    cache.addRecord(txt("a", 2));
    QTRY_VERIFY_WITH_TIMEOUT(expired.size() == 1, 10000);
    // Refresh points (80-95 %) fall before the end of life; a loaded machine
    // may run several of them in one go.
    QVERIFY(query.size() >= 1 && query.size() <= 4);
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
