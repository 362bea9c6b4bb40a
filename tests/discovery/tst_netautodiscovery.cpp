// Module autodiscovery records against the engine's responder (the one the
// simulator announces with) over the loopback interface of the test's
// private network namespace. Other tests may announce modules at the same
// time, so every module here has an instance name of its own.
#include <QtTest>

#include "discovery/mdnsresponder.h"
#include "discovery/mdnsserver.h"
#include "discovery/mdnsservice.h"
#include "discovery/netautodiscoveryrecord.h"
#include "discovery/netautodiscoveryserver.h"
#include "discovery/netautodiscoveryserverlist.h"
#include "discovery/orka4netautodiscoveryrecordinfo.h"
#include "discovery/orka4netautodiscoveryservicetype.h"
#include "discovery/rovasnetautodiscoveryrecordinfo.h"
#include "discovery/rovasnetautodiscoveryservicetype.h"

using namespace XwMeas;
using RecordPtr = QSharedPointer<NetAutodiscoveryRecord>;
using AttributeMap = QMap<QByteArray, QByteArray>;

// init gives each test a fresh responder with its own Mdns::Server, plus a browsing
// NetAutodiscoveryServer, and cleanup deletes them, so no state is carried from one test to the
// next.
class TestNetAutodiscovery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void txtKeys_data();
    void txtKeys();
    void findsModulesOfBothFamilies();
    void txtUpdateKeepsRecord();
    void goodbyeRemoves();
    void unregisteredTypeCreatesNone();
    void ipv6AddressIgnored();
    void restartEmptiesUntilAnsweredAgain();
    void stopEndsTraffic();
    void worksInWorkerThread();

private:
    // The name joins the process id and a counter, so modules announced by other test processes or
    // earlier tests on the same network never match.
    QByteArray uniqueName(const char *tag);
    // The host name and port use the current m_serial, so call this after uniqueName to tie the
    // host to the name just made.
    Mdns::Service module(const NetAutodiscoveryServiceType *type, const QByteArray &name, const QByteArray &serial);
    // Returns the record for that instance name, or null if none turns up within 15 s.
    RecordPtr waitFor(NetAutodiscoveryServer *server, const QByteArray &name);

    Mdns::Server *m_responderServer = nullptr;
    Mdns::Responder *m_responder = nullptr;
    NetAutodiscoveryServer *m_server = nullptr;
    int m_serial = 0;
};

QByteArray TestNetAutodiscovery::uniqueName(const char *tag)
{
    // For example, tag "Bye" in process 4321 on the third call gives "Bye 4321-3".
    return QByteArray(tag) + " " + QByteArray::number(QCoreApplication::applicationPid()) + "-"
        + QByteArray::number(++m_serial);
}

Mdns::Service TestNetAutodiscovery::module(const NetAutodiscoveryServiceType *type, const QByteArray &name,
                                           const QByteArray &serial)
{
    Mdns::Service s;
    s.setType(type->fullServiceType().toUtf8());
    s.setName(name);
    s.setHostname("tstnad-" + QByteArray::number(QCoreApplication::applicationPid()) + "-"
                  + QByteArray::number(m_serial) + ".local.");
    s.setPort(quint16(1500 + m_serial));
    s.addAttribute("serial", serial);
    s.addAttribute("devtype_id", "2");
    s.addAttribute("devmod_id", "0");
    s.addAttribute("devrev", "3");
    // Only the Orka4 family gets system_id 1; findsModulesOfBothFamilies checks it through
    // systemId().
    s.addAttribute("system_id", type == Orka4NetAutodiscoveryServiceType::instance() ? "1" : "0");
    s.addAttribute("fwver", "1.0.0");
    return s;
}

RecordPtr TestNetAutodiscovery::waitFor(NetAutodiscoveryServer *server, const QByteArray &name)
{
    RecordPtr found;
    // If several records share the name, look keeps the last one seen.
    const auto look = [&] {
        for (const RecordPtr &r : server->records()) {
            if (r->instanceName() == QString::fromUtf8(name))
                found = r;
        }
        return !found.isNull();
    };
    // On timeout the QTRY macro returns from the enclosing function; wrapping it in a lambda makes
    // only the lambda return, so waitFor still returns a null pointer that callers check with
    // QVERIFY.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(look(), 15000); }();
    return found;
}

void TestNetAutodiscovery::init()
{
    m_responderServer = new Mdns::Server;
    m_responder = new Mdns::Responder(m_responderServer);
    m_server = new NetAutodiscoveryServer;
    m_server->addServiceType(RovasNetAutodiscoveryServiceType::instance());
    m_server->addServiceType(Orka4NetAutodiscoveryServiceType::instance());
}

void TestNetAutodiscovery::cleanup()
{
    // The responder was built on m_responderServer, so it is deleted before that server.
    delete m_server;
    delete m_responder;
    delete m_responderServer;
}

void TestNetAutodiscovery::txtKeys_data()
{
    using Map = AttributeMap;
    QTest::addColumn<Map>("attributes");
    QTest::addColumn<QString>("devName");
    QTest::addColumn<uint>("devRev");
    QTest::addColumn<QString>("serial");
    // With both keys present, the result is modtype's value.
    QTest::newRow("modtype after devname") << Map{{"devname", "A"}, {"modtype", "B"}} << "B" << 0u << "old";
    // A devrev that cannot be read becomes 0 rather than keeping the preset 5, while serial
    // changes only when its key is present.
    QTest::newRow("devrev not a number") << Map{{"devrev", "abc"}, {"serial", "S1"}} << "" << 0u << "S1";
    QTest::newRow("devrev signed") << Map{{"devrev", "-3"}} << "" << 0u << "old";
    // The upper-case "DEVNAME" is not taken as devname.
    QTest::newRow("devrev") << Map{{"devrev", "7"}, {"DEVNAME", "x"}} << "" << 7u << "old";
    QTest::newRow("key without value") << Map{{"serial", QByteArray()}, {"devrev", QByteArray()}} << "" << 0u << "";
    // A value too big for the field also yields 0.
    QTest::newRow("too big") << Map{{"devrev", "99999999999"}} << "" << 0u << "old";
}

void TestNetAutodiscovery::txtKeys()
{
    QFETCH(AttributeMap, attributes);
    RovasNetAutodiscoveryRecordInfo info;
    // Presets serial "old" and devRev 5, so each row shows which fields parseAttributes overwrites
    // and which it leaves.
    info.setSerial(QStringLiteral("old"));
    info.setDevRev(5);
    info.parseAttributes(attributes);
    QTEST(info.devName(), "devName");
    // The devRev column counts only when the key is sent; otherwise the preset 5 must survive.
    if (attributes.contains("devrev"))
        QTEST(info.devRev(), "devRev");
    else
        QCOMPARE(info.devRev(), 5u);
    QTEST(info.serial(), "serial");
}

void TestNetAutodiscovery::findsModulesOfBothFamilies()
{
    const QByteArray rovas = uniqueName("Rovas");
    const QByteArray orka = uniqueName("Orka");
    // Each module gets its own loopback address, so the address checks later can tell them apart.
    m_responder->addService(module(RovasNetAutodiscoveryServiceType::instance(), rovas, "R-1"), QHostAddress("127.0.0.11"));
    m_responder->addService(module(Orka4NetAutodiscoveryServiceType::instance(), orka, "O-2"), QHostAddress("127.0.0.12"));

    const RecordPtr r = waitFor(m_server, rovas);
    const RecordPtr o = waitFor(m_server, orka);
    QVERIFY(r && o);
    QCOMPARE(r->serviceType(), RovasNetAutodiscoveryServiceType::instance());
    QCOMPARE(o->serviceType(), Orka4NetAutodiscoveryServiceType::instance());
    // The host address arrives separately from the record, so it is polled; infoCopy hands back a
    // copy that unique_ptr deletes.
    QTRY_COMPARE_WITH_TIMEOUT(std::unique_ptr<NetAutodiscoveryRecordInfo>(r->infoCopy())->hostAddress(), QHostAddress("127.0.0.11"), 15000);
    std::unique_ptr<NetAutodiscoveryRecordInfo> copy(o->infoCopy());
    auto *info = dynamic_cast<Orka4NetAutodiscoveryRecordInfo *>(copy.get());
    QVERIFY(info);
    QCOMPARE(info->serial(), QStringLiteral("O-2"));
    QCOMPARE(info->systemId(), 1u);
    QCOMPARE(info->devTypeId(), 2u);
    QCOMPARE(info->devRev(), 3u);
    QCOMPARE(info->fwVersion(), QStringLiteral("1.0.0"));
    QCOMPARE(info->instanceName(), QString::fromUtf8(orka));
    QVERIFY(info->hostName().startsWith(QStringLiteral("tstnad-")));
    QVERIFY(info->port() > 1500);
    // The responder answers on loopback, so the record reports interface "lo".
    QCOMPARE(info->netInterface().name(), QStringLiteral("lo"));
    // The server made in init was never added to the list, so the list stays empty.
    QVERIFY(NetAutodiscoveryServerList::instance()->records().isEmpty()); // not added to the list
}

void TestNetAutodiscovery::txtUpdateKeepsRecord()
{
    const QByteArray name = uniqueName("Txt");
    Mdns::Service s = module(RovasNetAutodiscoveryServiceType::instance(), name, "T-1");
    m_responder->addService(s, QHostAddress("127.0.0.13"));
    const RecordPtr rec = waitFor(m_server, name);
    QVERIFY(rec);
    QSignalSpy changed(rec.data(), &NetAutodiscoveryRecord::dataChanged);
    // The spies start only after the record exists, so only changes caused by the update are
    // counted.
    QSignalSpy appended(m_server, &NetAutodiscoveryServer::recordAppend);
    s.addAttribute("fwver", "2.0.1");
    m_responder->updateService(s);
    const auto fw = [&] {
        std::unique_ptr<NetAutodiscoveryRecordInfo> c(rec->infoCopy());
        return static_cast<ZvNetAutodiscoveryRecordInfo *>(c.get())->fwVersion();
    };
    QTRY_COMPARE_WITH_TIMEOUT(fw(), QStringLiteral("2.0.1"), 15000);
    QVERIFY(changed.size() >= 1);
    // The update must change the existing record in place: the same object is found, and no
    // recordAppend names it.
    QCOMPARE(waitFor(m_server, name), rec);
    for (const QList<QVariant> &args : std::as_const(appended))
        QVERIFY(args.at(0).value<RecordPtr>()->instanceName() != QString::fromUtf8(name));
}

void TestNetAutodiscovery::goodbyeRemoves()
{
    const QByteArray name = uniqueName("Bye");
    const Mdns::Service s = module(RovasNetAutodiscoveryServiceType::instance(), name, "B-1");
    m_responder->addService(s, QHostAddress("127.0.0.14"));
    const RecordPtr rec = waitFor(m_server, name);
    QVERIFY(rec);
    QSignalSpy removed(m_server, &NetAutodiscoveryServer::recordRemoved);
    m_responder->removeService(s);
    // The goodbye must remove this very record, and recordRemoved must carry the same pointer.
    QTRY_VERIFY_WITH_TIMEOUT(!m_server->records().contains(rec), 15000);
    QVERIFY(std::any_of(removed.cbegin(), removed.cend(),
                        [&](const QList<QVariant> &a) { return a.at(0).value<RecordPtr>() == rec; }));
}

void TestNetAutodiscovery::unregisteredTypeCreatesNone()
{
    NetAutodiscoveryServer rovasOnly;
    rovasOnly.addServiceType(RovasNetAutodiscoveryServiceType::instance());
    const QByteArray name = uniqueName("Type");
    m_responder->addService(module(Orka4NetAutodiscoveryServiceType::instance(), name, "U-1"), QHostAddress("127.0.0.15"));
    QVERIFY(waitFor(m_server, name)); // it is on the network...
    // ... but the server that does not browse its type never records it,
    // even when told of it.
    Mdns::Service foreign = module(Orka4NetAutodiscoveryServiceType::instance(), name, "U-1");
    // Direct calls test the type filter on its own: an Orka4 service is given to a server that
    // browses only Rovas, and a type neither server browses is given to m_server.
    rovasOnly.onServiceAdded(foreign, {});
    foreign.setType("_other._tcp.local.");
    m_server->onServiceAdded(foreign, {});
    // The wait gives any queued effect of the calls above time to show.
    QTest::qWait(1500);
    for (const RecordPtr &r : rovasOnly.records())
        QVERIFY(r->instanceName() != QString::fromUtf8(name));
    int count = 0;
    for (const RecordPtr &r : m_server->records())
        count += r->instanceName() == QString::fromUtf8(name);
    // Exactly one record: the direct call added no second one for the same name.
    QCOMPARE(count, 1);
}

void TestNetAutodiscovery::ipv6AddressIgnored()
{
    auto *info = new RovasNetAutodiscoveryRecordInfo;
    info->setInstanceName(QStringLiteral("v6"));
    NetAutodiscoveryRecord rec(RovasNetAutodiscoveryServiceType::instance(), info);
    QSignalSpy changed(&rec, &NetAutodiscoveryRecord::dataChanged);
    QSignalSpy address(&rec, &NetAutodiscoveryRecord::hostAddressChanged);
    // Only IPv4 addresses are taken, and setting the same address again changes nothing, so each
    // signal fires once.
    rec.updateHostAddress(QHostAddress("127.0.0.9"));
    rec.updateHostAddress(QHostAddress("fe80::1"));
    rec.updateHostAddress(QHostAddress("::1"));
    rec.updateHostAddress(QHostAddress("127.0.0.9"));
    // lockInfo must be paired with unlockInfo, as on the next line.
    QCOMPARE(rec.lockInfo()->hostAddress(), QHostAddress("127.0.0.9"));
    rec.unlockInfo();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(address.size(), 1);
}

void TestNetAutodiscovery::restartEmptiesUntilAnsweredAgain()
{
    const QByteArray name = uniqueName("Restart");
    m_responder->addService(module(RovasNetAutodiscoveryServiceType::instance(), name, "S-1"), QHostAddress("127.0.0.16"));
    const RecordPtr before = waitFor(m_server, name);
    QVERIFY(before);
    QSignalSpy removed(m_server, &NetAutodiscoveryServer::recordRemoved);
    m_server->restart();
    // restart empties the list at once, before any answer can arrive, and reports the removals.
    QVERIFY(m_server->records().isEmpty());
    QVERIFY(removed.size() >= 1);
    const RecordPtr after = waitFor(m_server, name);
    QVERIFY(after);
    // Answers after the restart create a new record object rather than bringing back the old one.
    QVERIFY(after != before);
}

void TestNetAutodiscovery::stopEndsTraffic()
{
    const QByteArray name = uniqueName("Stop");
    const Mdns::Service s = module(RovasNetAutodiscoveryServiceType::instance(), name, "P-1");
    m_responder->addService(s, QHostAddress("127.0.0.17"));
    const RecordPtr rec = waitFor(m_server, name);
    QVERIFY(rec);
    QSignalSpy stopped(m_server, &NetAutodiscoveryServer::serverStopped);
    m_server->stop();
    // stop emits serverStopped once before it returns, but the host resolver may be let go later,
    // hence the wait.
    QCOMPARE(stopped.size(), 1);
    QVERIFY(m_server->isStopped());
    QVERIFY(!m_server->mdnsServer()->isActive());
    QVERIFY(rec->hostResolver() == nullptr || QTest::qWaitFor([&] { return rec->hostResolver() == nullptr; }, 5000));
    // Nothing more is heard: the goodbye does not remove the record.
    m_responder->removeService(s);
    // 2.5 s gives a goodbye time to be acted on; since the record is still there, nothing was
    // heard.
    QTest::qWait(2500);
    QVERIFY(m_server->records().contains(rec));
    m_server->restart();
    QVERIFY(!m_server->isStopped());
    QVERIFY(m_server->mdnsServer()->isActive());
}

void TestNetAutodiscovery::worksInWorkerThread()
{
    // As the application runs it: made here, moved into a worker thread and
    // reached through the server list's queued requests.
    auto server = QSharedPointer<NetAutodiscoveryServer>::create();
    server->addServiceType(RovasNetAutodiscoveryServiceType::instance());
    // The list holds the shared pointer, and the server, which has no parent, can be moved to the
    // worker.
    NetAutodiscoveryServerList::instance()->addServer(server);
    QThread worker;
    server->moveToThread(&worker);
    worker.start();
    const QByteArray name = uniqueName("Thread");
    m_responder->addService(module(RovasNetAutodiscoveryServiceType::instance(), name, "W-1"), QHostAddress("127.0.0.18"));
    const auto listed = [&] {
        for (const RecordPtr &r : NetAutodiscoveryServerList::instance()->records()) {
            if (r->instanceName() == QString::fromUtf8(name))
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(listed(), 15000);
    // restart and stop through the list reach the server by queued requests in the worker, so
    // their effects are polled.
    NetAutodiscoveryServerList::instance()->restart();
    QTRY_VERIFY_WITH_TIMEOUT(listed(), 15000);
    NetAutodiscoveryServerList::instance()->stop();
    QTRY_VERIFY_WITH_TIMEOUT(server->isStopped(), 15000);
    // The quit is queued on the server's thread, so it runs there after the requests queued before
    // it, and only then is the thread awaited.
    QMetaObject::invokeMethod(server.data(), [&worker] { worker.quit(); }, Qt::QueuedConnection);
    QVERIFY(worker.wait(15000));
}

QTEST_GUILESS_MAIN(TestNetAutodiscovery)
#include "tst_netautodiscovery.moc"
