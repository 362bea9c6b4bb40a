/*
 * Tests the engine's Browser, Resolver and Responder against each other over loopback, plus raw
 * QUdpSocket clients that speak DNS directly. init makes a fresh pair of Servers, one carrying the
 * Responder and one for the browsing side, and cleanup deletes them after each function. No
 * service or cache state carries from one test function to the next. Each function takes a new
 * type from uniqueType and host names from uniqueHost. Where a test must watch the traffic itself,
 * it builds a separate sniffer Server. Since everything travels as real multicast, most checks
 * wait on signal spies with QTRY timeouts.
 */
#include <QtTest>
#include <QNetworkDatagram>
#include <QThread>
#include <QUdpSocket>

#include "discovery/mdnsbrowser.h"
#include "discovery/mdnscache.h"
#include "discovery/mdnsdefs.h"
#include "discovery/mdnspacket.h"
#include "discovery/mdnsresolver.h"
#include "discovery/mdnsresponder.h"
#include "discovery/mdnsserver.h"

using namespace Mdns;

// The engine's browser, resolver and responder against each other over the
// loopback interface of the test's private network namespace. Other tests
// may multicast at the same time, so every test uses service types and host
// names of its own.
class TestMdnsBrowser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void findsServices_data();
    void findsServices();
    void txtUpdateReported();
    void goodbyeRemoves();
    void restartReportsAgain();
    void stopEndsTraffic();
    void resolver_data();
    void resolver();
    void resolverUsesCache();
    void legacyQueryWithKnownAnswer();
    void hostilePacketsDropped();
    void interfaceRestriction();
    void worksInWorkerThread();
    void responderOnTheWire();

private:
    QByteArray uniqueType(const char *tag = "zvt");
    QByteArray uniqueHost(int i = 0);
    Service service(const QByteArray &type, const QByteArray &name, int i = 0) ;

    Server *m_responderServer = nullptr;
    Server *m_browserServer = nullptr;
    Responder *m_responder = nullptr;
    // Counter behind uniqueType and uniqueHost. init does not reset it, so it keeps rising across
    // the test functions and data rows.
    int m_serial = 0;
};

// Each call bumps m_serial, so two calls in one function differ. With pid 1234, the third call of
// the run gives "_zvt1234x3._tcp.local.".
QByteArray TestMdnsBrowser::uniqueType(const char *tag)
{
    return "_" + QByteArray(tag) + QByteArray::number(QCoreApplication::applicationPid()) + "x"
        + QByteArray::number(++m_serial) + "._tcp.local.";
}

// Does not bump m_serial, so host names follow the latest uniqueType. Pid 1234, serial 3 and i 2
// give "zvhost-1234-3-2.local.". A different i keeps the services of one function on separate
// hosts.
QByteArray TestMdnsBrowser::uniqueHost(int i)
{
    return "zvhost-" + QByteArray::number(QCoreApplication::applicationPid()) + "-"
        + QByteArray::number(m_serial) + "-" + QByteArray::number(i) + ".local.";
}

// The index sets host, port and serial together: i 2 gives port 504 and serial "SN-2". devtype_id
// is "7" for every i.
Service TestMdnsBrowser::service(const QByteArray &type, const QByteArray &name, int i)
{
    Service s;
    s.setType(type);
    s.setName(name);
    s.setHostname(uniqueHost(i));
    s.setPort(quint16(502 + i));
    s.addAttribute("serial", "SN-" + QByteArray::number(i));
    s.addAttribute("devtype_id", "7");
    return s;
}

void TestMdnsBrowser::init()
{
    m_responderServer = new Server;
    m_browserServer = new Server;
    m_responder = new Responder(m_responderServer);
    // With an empty interface list nothing could be sent or heard, and every test would only fail
    // on its timeouts.
    QVERIFY2(!m_browserServer->interfaces().isEmpty(), "no multicast-capable interface (run inside scripts/netns-lo)");
}

void TestMdnsBrowser::cleanup()
{
    // The Responder is deleted before the Server it was built on.
    delete m_responder;
    delete m_responderServer;
    delete m_browserServer;
}

void TestMdnsBrowser::findsServices_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("namePrefix");
    QTest::addColumn<int>("txtBytes");
    QTest::newRow("one") << 1 << QByteArray("Rovas Module") << 0;
    // Dots, a backslash and non-ASCII bytes in the instance name must survive encoding and parsing
    // unchanged.
    QTest::newRow("dots and UTF-8 in the name") << 2 << QByteArray("Модуль v1.2 \\ x") << 0;
    // Many services with big TXT records need several packets per answer.
    QTest::newRow("32 with big TXT") << 32 << QByteArray("Module") << 200;
}

void TestMdnsBrowser::findsServices()
{
    QFETCH(int, count);
    QFETCH(QByteArray, namePrefix);
    QFETCH(int, txtBytes);
    const QByteArray type = uniqueType();
    const QByteArray otherType = uniqueType();

    QHash<QByteArray, Service> announced;
    for (int i = 0; i < count; ++i) {
        Service s = service(type, namePrefix + " " + QByteArray::number(i), i);
        // In the 32-service row, the fill alone is 32 × 200 = 6400 bytes of TXT data.
        if (txtBytes)
            s.addAttribute("fill", QByteArray(txtBytes, 'f'));
        announced.insert(s.name(), s);
        m_responder->addService(s, QHostAddress(quint32(0x7f000100 + i)));
    }
    // A service of another type on the same responder. It must never reach this browser, which
    // both the count and the name lookup below would catch.
    m_responder->addService(service(otherType, "Other", 99), QHostAddress("127.0.0.99"));

    Browser browser(m_browserServer, type);
    QSignalSpy added(&browser, &Browser::serviceAdded);
    QTRY_COMPARE_WITH_TIMEOUT(added.size(), count, 15000);
    for (const QList<QVariant> &args : std::as_const(added)) {
        const Service s = args.at(0).value<Service>();
        QVERIFY2(announced.contains(s.name()), s.name().constData());
        // The reported Service must compare equal to the announced one, not just share its name.
        QCOMPARE(s, announced.value(s.name()));
        const QNetworkInterface iface = args.at(1).value<QNetworkInterface>();
        QVERIFY(iface.isValid());
        // The second signal argument is the interface the service was seen on, which must be one
        // that multicasts.
        QVERIFY(iface.flags() & QNetworkInterface::CanMulticast);
    }
    QCOMPARE(browser.services().size(), count);
    // Later announcements and answers repeat nothing.
    QTest::qWait(1500);
    QCOMPARE(added.size(), count);
}

void TestMdnsBrowser::txtUpdateReported()
{
    const QByteArray type = uniqueType();
    Service s = service(type, "Module");
    m_responder->addService(s, QHostAddress("127.0.0.5"));
    Browser browser(m_browserServer, type);
    QSignalSpy added(&browser, &Browser::serviceAdded);
    QSignalSpy updated(&browser, &Browser::serviceUpdated);
    QSignalSpy removed(&browser, &Browser::serviceRemoved);
    QTRY_COMPARE_WITH_TIMEOUT(added.size(), 1, 10000);

    s.addAttribute("fwver", "2.1");
    s.addAttribute("serial", "SN-changed");
    // The responder publishes new TXT data for the same instance. The browser must report it
    // through serviceUpdated, not as a removal followed by a new addition.
    m_responder->updateService(s);
    QTRY_VERIFY_WITH_TIMEOUT(!updated.isEmpty(), 10000);
    // last(), because more than one update may have arrived by the time the wait ends.
    QCOMPARE(updated.last().at(0).value<Service>(), s);
    QVERIFY(updated.last().at(1).value<QNetworkInterface>().isValid());
    // The flushed old TXT leaves the cache without bringing itself back.
    QTest::qWait(2500);
    QCOMPARE(browser.services(), QList<Service>{s});
    QCOMPARE(added.size(), 1);
    QCOMPARE(removed.size(), 0);
    QCOMPARE(updated.last().at(0).value<Service>(), s);
}

void TestMdnsBrowser::goodbyeRemoves()
{
    const QByteArray type = uniqueType();
    const Service a = service(type, "A", 1);
    const Service b = service(type, "B", 2);
    m_responder->addService(a, QHostAddress("127.0.0.5"));
    m_responder->addService(b, QHostAddress("127.0.0.6"));
    Browser browser(m_browserServer, type);
    QSignalSpy added(&browser, &Browser::serviceAdded);
    QSignalSpy removed(&browser, &Browser::serviceRemoved);
    QTRY_COMPARE_WITH_TIMEOUT(added.size(), 2, 10000);

    // Removing A makes the responder withdraw A alone, so B stays listed.
    m_responder->removeService(a);
    QTRY_COMPARE_WITH_TIMEOUT(removed.size(), 1, 10000);
    QCOMPARE(removed.first().at(0).value<Service>(), a);
    QCOMPARE(browser.services(), QList<Service>{b});

    // Stopping the responder withdraws whatever it still publishes, so B is removed too and the
    // list empties.
    m_responder->stop();
    QTRY_COMPARE_WITH_TIMEOUT(removed.size(), 2, 10000);
    QCOMPARE(removed.last().at(0).value<Service>(), b);
    QVERIFY(browser.services().isEmpty());
}

void TestMdnsBrowser::restartReportsAgain()
{
    const QByteArray type = uniqueType();
    const Service a = service(type, "A", 1);
    m_responder->addService(a, QHostAddress("127.0.0.5"));
    Browser browser(m_browserServer, type);
    QSignalSpy added(&browser, &Browser::serviceAdded);
    QSignalSpy removed(&browser, &Browser::serviceRemoved);
    QTRY_COMPARE_WITH_TIMEOUT(added.size(), 1, 10000);

    // restart() drops what the browser knew before it returns, which is why the removal is checked
    // below without any wait.
    browser.restart();
    // Removed at once, known again only when the responder answers anew.
    QCOMPARE(removed.size(), 1);
    QVERIFY(browser.services().isEmpty());
    QCOMPARE(added.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(added.size(), 2, 10000);
    QCOMPARE(added.last().at(0).value<Service>(), a);

    // A stopped browser restarts too.
    browser.stop();
    // Whether stop() or restart() reports it, by the time restart() returns the service known
    // before stop() has been removed. The fresh query then finds it a third time.
    browser.restart();
    QCOMPARE(removed.size(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(added.size(), 3, 10000);
}

void TestMdnsBrowser::stopEndsTraffic()
{
    const QByteArray type = uniqueType();
    // A separate Server that only listens. It counts every question naming this type, whoever asks
    // it.
    Server sniffer;
    int queries = 0;
    connect(&sniffer, &Server::messageReceived, this, [&](const Message &m) {
        for (const Query &q : m.queries())
            queries += sameName(q.name(), type) ? 1 : 0;
    });
    Browser browser(m_browserServer, type);
    QSignalSpy added(&browser, &Browser::serviceAdded);
    // The browser's query must be seen at least once before anything is stopped, or the later
    // comparison would prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(queries > 0, 10000);

    browser.stop();
    // Stopping the browser ends its queries. Stopping its Server as well leaves it inactive with
    // no interfaces.
    m_browserServer->stop();
    QVERIFY(!m_browserServer->isActive());
    QVERIFY(m_browserServer->interfaces().isEmpty());
    const int before = queries;
    // A service published now would be found by a running browser, so added must stay at zero.
    m_responder->addService(service(type, "Late"), QHostAddress("127.0.0.5"));
    // Running, the browser would have asked again after 1 and 2 seconds.
    QTest::qWait(3500);
    QCOMPARE(queries, before);
    QCOMPARE(added.size(), 0);
}

void TestMdnsBrowser::resolver_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("IPv4") << "127.0.0.42";
    // A link-local IPv6 address, so the IPv6 path is exercised as well as IPv4.
    QTest::newRow("IPv6") << "fe80::42";
}

void TestMdnsBrowser::resolver()
{
    QFETCH(QString, address);
    const QByteArray type = uniqueType();
    const Service s = service(type, "Host");
    // The responder is asked only now, after its announcements have passed.
    QTest::qWait(100);
    m_responder->addService(s, QHostAddress(address));
    QTest::qWait(1500);
    // The resolver is given only the host name. It must report exactly once, with the address
    // handed to the responder.
    Resolver resolver(m_browserServer, s.hostname());
    QSignalSpy resolved(&resolver, &Resolver::resolved);
    QTRY_COMPARE_WITH_TIMEOUT(resolved.size(), 1, 10000);
    QCOMPARE(resolved.first().first().value<QHostAddress>(), QHostAddress(address));

    // A host that no responder publishes. Within 1.5 s the resolver must report nothing at all.
    Resolver unknown(m_browserServer, uniqueHost(77));
    QSignalSpy none(&unknown, &Resolver::resolved);
    QTest::qWait(1500);
    QCOMPARE(none.size(), 0);
}

void TestMdnsBrowser::resolverUsesCache()
{
    const QByteArray type = uniqueType();
    const Service s = service(type, "Cached");
    m_responder->addService(s, QHostAddress("127.0.0.43"));
    Cache cache;
    // The cache is shared with the resolver below, and this browser fills it from the responder's
    // answers.
    Browser browser(m_browserServer, type, &cache);
    QSignalSpy added(&browser, &Browser::serviceAdded);
    QTRY_COMPARE_WITH_TIMEOUT(added.size(), 1, 10000);

    // The answer carried the host's address: no need to wait for the network.
    Resolver resolver(m_browserServer, s.hostname(), &cache);
    QSignalSpy resolved(&resolver, &Resolver::resolved);
    // wait() runs the event loop until the first resolved signal, for at most 5 s.
    QVERIFY(resolved.wait(5000));
    QCOMPARE(resolved.first().first().value<QHostAddress>(), QHostAddress("127.0.0.43"));
}

void TestMdnsBrowser::legacyQueryWithKnownAnswer()
{
    const QByteArray type = uniqueType();
    const Service a = service(type, "A", 1);
    const Service b = service(type, "B", 2);
    m_responder->addService(a, QHostAddress("127.0.0.5"));
    m_responder->addService(b, QHostAddress("127.0.0.6"));

    // A plain DNS client: not port 5353, so the answer comes back by unicast.
    QUdpSocket client;
    QVERIFY(client.bind(QHostAddress::LocalHost, 0));
    Message query;
    // The reply has to echo this transaction id.
    query.setTransactionId(0x4242);
    query.addQuery(Query(type, PTR));
    // The PTR for A goes into the query as a known answer, so the responder must leave A out of
    // its reply.
    Record knownA(type, PTR, OtherRecordTtl);
    knownA.setTarget(a.fullName());
    query.addRecord(knownA);
    XwError err;
    const QByteArray packet = toPacket(query, err);
    QVERIFY(err.isSuccess());
    QVERIFY(client.writeDatagram(packet, QHostAddress(Ipv4Group), Port) > 0);

    QTRY_VERIFY_WITH_TIMEOUT(client.hasPendingDatagrams(), 10000);
    const QNetworkDatagram reply = client.receiveDatagram();
    const Message answer = fromPacket(reply.data(), err);
    QVERIFY2(err.isSuccess(), qPrintable(err.text()));
    QVERIFY(answer.isResponse());
    QCOMPARE(answer.transactionId(), quint16(0x4242));
    // The reply repeats the query's questions.
    QCOMPARE(answer.queries(), query.queries());
    QList<QByteArray> pointers;
    for (const Record &r : answer.allRecords()) {
        // Every record in the unicast reply must have a TTL of at most 10 and no cache-flush bit.
        QVERIFY(r.ttl() <= 10);
        QVERIFY(!r.flushCache());
        if (r.type() == PTR)
            pointers << r.target();
    }
    // Known-answer suppression: only B is told.
    QCOMPARE(pointers, QList<QByteArray>{b.fullName()});
}

void TestMdnsBrowser::hostilePacketsDropped()
{
    const QByteArray type = uniqueType();
    Browser browser(m_browserServer, type);
    QSignalSpy added(&browser, &Browser::serviceAdded);
    QUdpSocket sender;
    QVERIFY(sender.bind(QHostAddress::LocalHost, 0));
    // Drops are counted from this starting value, so drops from earlier traffic do not matter.
    const quint64 before = m_browserServer->droppedPackets();

    // A compression loop, and a well-formed response from a port other than 5353.
    QByteArray loop(12, '\0');
    loop[5] = 1;
    loop += QByteArray("\xC0\x0C\x00\x0C\x00\x01", 6);
    // Both packets go to the multicast group and port that the browser's Server listens on.
    QVERIFY(sender.writeDatagram(loop, QHostAddress(Ipv4Group), Port) > 0);
    Message forged;
    forged.setResponse(true);
    Record ptr(type, PTR, 120);
    ptr.setTarget("Forged." + type);
    forged.addRecord(ptr);
    XwError err;
    QVERIFY(sender.writeDatagram(toPacket(forged, err), QHostAddress(Ipv4Group), Port) > 0);
    // At least one drop per packet, and more are allowed.
    QTRY_VERIFY_WITH_TIMEOUT(m_browserServer->droppedPackets() >= before + 2, 10000);

    // The server goes on working.
    m_responder->addService(service(type, "Real"), QHostAddress("127.0.0.5"));
    // The first service reported is the real one, which shows the forged PTR never got in.
    QTRY_COMPARE_WITH_TIMEOUT(added.size(), 1, 10000);
    QCOMPARE(added.first().first().value<Service>().name(), QByteArray("Real"));
}

void TestMdnsBrowser::interfaceRestriction()
{
    const QByteArray type = uniqueType();
    m_responder->addService(service(type, "A"), QHostAddress("127.0.0.5"));
    Server restricted;
    // A name that matches no interface leaves the Server with none, so it sends no queries and
    // hears nothing.
    restricted.setInterfaceNames({"zv-no-such-interface"});
    QVERIFY(restricted.interfaces().isEmpty());
    Browser browser(&restricted, type);
    QSignalSpy added(&browser, &Browser::serviceAdded);
    QTest::qWait(2000);
    QCOMPARE(added.size(), 0);

    const QString name = m_browserServer->interfaces().first().name();
    // Naming the browser Server's interface brings the restricted Server to life under the same
    // Browser, without making a new one. The service is then found and reported on exactly that
    // interface.
    restricted.setInterfaceNames({name});
    QCOMPARE(restricted.interfaces().size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(added.size(), 1, 10000);
    QCOMPARE(added.first().at(1).value<QNetworkInterface>().name(), name);
}

void TestMdnsBrowser::worksInWorkerThread()
{
    // As the application runs it: made here, then moved into a worker thread
    // with everything it owns, reporting across by queued signals.
    const QByteArray type = uniqueType();
    // holder is the parent of server, cache and browser, so one moveToThread carries all of them
    // into the worker.
    auto *holder = new QObject;
    auto *server = new Server(holder);
    auto *cache = new Cache(holder);
    auto *browser = new Browser(server, type, cache, holder);
    QList<QByteArray> added;
    QList<QByteArray> removed;
    // The lambdas have this object as their context, so they run in the main thread while QTRY
    // processes events. Only this thread touches added and removed.
    connect(browser, &Browser::serviceAdded, this, [&](const Service &s) { added << s.name(); });
    connect(browser, &Browser::serviceRemoved, this, [&](const Service &s) { removed << s.name(); });
    QThread worker;
    holder->moveToThread(&worker);
    worker.start();

    m_responder->addService(service(type, "Threaded"), QHostAddress("127.0.0.5"));
    QTRY_COMPARE_WITH_TIMEOUT(added.size(), 1, 10000);
    // Queued, so restart() runs in the worker thread, where the browser now lives.
    QMetaObject::invokeMethod(browser, &Browser::restart, Qt::QueuedConnection);
    QTRY_COMPARE_WITH_TIMEOUT(removed.size(), 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(added.size(), 2, 10000);

    // Blocking queued: stop() has finished in the worker before the next call. isActive below
    // therefore reads the state after the Server's stop.
    QMetaObject::invokeMethod(browser, &Browser::stop, Qt::BlockingQueuedConnection);
    QMetaObject::invokeMethod(server, &Server::stop, Qt::BlockingQueuedConnection);
    QVERIFY(!server->isActive());
    // holder and its children are deleted through deleteLater once the worker finishes, not from
    // this thread.
    connect(&worker, &QThread::finished, holder, &QObject::deleteLater);
    worker.quit();
    QVERIFY(worker.wait(10000));
}

void TestMdnsBrowser::responderOnTheWire()
{
    // What other implementations rely on: two announcements with the unique
    // records marked for cache flush, and goodbyes with TTL 0.
    const QByteArray type = uniqueType();
    const Service s = service(type, "Wire");
    Server sniffer;
    QList<Message> heard;
    // The sniffer keeps only responses that carry a record named after this service's full name.
    connect(&sniffer, &Server::messageReceived, this, [&](const Message &m) {
        if (m.isResponse() && std::any_of(m.records().cbegin(), m.records().cend(),
                                          [&](const Record &r) { return sameName(r.name(), s.fullName()); }))
            heard << m;
    });
    m_responder->addService(s, QHostAddress("127.0.0.5"));
    // Two announcements are awaited, and every response heard so far is checked the same way.
    QTRY_VERIFY_WITH_TIMEOUT(heard.size() >= 2, 10000);
    for (const Message &m : std::as_const(heard)) {
        QSet<quint16> types;
        for (const Record &r : m.records()) {
            types << r.type();
            QVERIFY(r.ttl() > 0);
            // The cache-flush bit is set on every record except PTR: the PTR is shared by all
            // instances of the type, while the others belong to this service alone.
            QCOMPARE(r.flushCache(), r.type() != PTR);
            if (r.type() == A)
                QCOMPARE(r.address(), QHostAddress("127.0.0.5"));
        }
        // Each announcement carries all four record types together.
        QCOMPARE(types, (QSet<quint16>{PTR, SRV, TXT, A}));
    }

    heard.clear();
    m_responder->removeService(s);
    QTRY_VERIFY_WITH_TIMEOUT(!heard.isEmpty(), 10000);
    QSet<quint16> types;
    // Only the first message after removal is checked. Every record in it must have TTL 0, and it
    // must include at least PTR, SRV and TXT.
    for (const Record &r : heard.first().records()) {
        types << r.type();
        QCOMPARE(r.ttl(), quint32(0));
    }
    QVERIFY(types.contains(PTR) && types.contains(SRV) && types.contains(TXT));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestMdnsBrowser)
#include "tst_mdnsbrowser.moc"
