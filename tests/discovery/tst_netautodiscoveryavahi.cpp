// Module autodiscovery records against an independent responder (avahi-daemon
// publishing static service files, see avahidaemon.h) inside the test's
// private network namespace. Other tests may announce modules of the same
// types at the same time, so every service here has an instance name of its
// own and only those are looked at.
#include <QtTest>

#include <memory>

#include "avahidaemon.h"
#include "tests/testenvironment.h"
#include "discovery/mdnsserver.h"
#include "discovery/netautodiscoveryrecord.h"
#include "discovery/netautodiscoveryserver.h"
#include "discovery/orka4netautodiscoveryrecordinfo.h"
#include "discovery/orka4netautodiscoveryservicetype.h"
#include "discovery/rovasnetautodiscoveryrecordinfo.h"
#include "discovery/rovasnetautodiscoveryservicetype.h"

using namespace XwMeas;
using RecordPtr = QSharedPointer<NetAutodiscoveryRecord>;

// Qt Test runs initTestCase once, then init, one slot and cleanup for each test slot, so every
// slot gets a fresh NetAutodiscoveryServer while all slots share the one daemon and the services
// it publishes.
class TestNetAutodiscoveryAvahi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void findsModulesOfBothFamilies();
    void addressStaysIpv4();
    void txtChangeReachesRecord();
    void withdrawnServiceRemoved();
    void unregisteredTypeCreatesNone();
    void restartEmptiesUntilAnsweredAgain();

private:
    // Appends the process id tag, so "Avahi Rovas" becomes "Avahi Rovas 4711" in process 4711;
    // m_tag stays empty until initTestCase sets it, so names built earlier would carry no tag.
    QString name(const char *what) const { return QStringLiteral("%1 %2").arg(QLatin1String(what), m_tag); }
    QList<RecordPtr> recordsNamed(const QString &instance) const;
    RecordPtr waitFor(const QString &instance);
    template<typename Info>
    static std::unique_ptr<Info> info(const RecordPtr &record)
    {
        // The copy from infoCopy is owned by the unique_ptr and deleted with it; dynamic_cast
        // gives null when the record's info is not an Info, and the callers check for that with
        // QVERIFY.
        return std::unique_ptr<Info>(dynamic_cast<Info *>(record->infoCopy()));
    }

    AvahiDaemon m_daemon;
    QString m_tag;
    NetAutodiscoveryServer *m_server = nullptr;
};

QList<RecordPtr> TestNetAutodiscoveryAvahi::recordsNamed(const QString &instance) const
{
    QList<RecordPtr> found;
    // Looks only at records whose instance name matches exactly, so services that other test
    // processes announce in the same namespace are ignored.
    for (const RecordPtr &r : m_server->records()) {
        if (r->instanceName() == instance)
            found.append(r);
    }
    return found;
}

RecordPtr TestNetAutodiscoveryAvahi::waitFor(const QString &instance)
{
    // qWaitFor keeps processing events for up to 15 s so the server can hear answers; on timeout a
    // null pointer comes back, which the callers' QVERIFY turns into a failure.
    if (!QTest::qWaitFor([&] { return !recordsNamed(instance).isEmpty(); }, 15000))
        return {};
    const QList<RecordPtr> found = recordsNamed(instance);
    // Two or more records under one name also give null, so a duplicate counts as a failure and
    // not as a find.
    return found.size() == 1 ? found.first() : RecordPtr();
}

void TestNetAutodiscoveryAvahi::initTestCase()
{
    // The daemon is written and started only once both checks pass: a loopback-only namespace and
    // at least one multicast-capable interface for the mDNS server.
    ZV_REQUIRE_ENVIRONMENT(AvahiDaemon::onlyLoopback(),
                           "not inside a loopback-only network namespace (run through scripts/test)");
    ZV_REQUIRE_ENVIRONMENT(!Mdns::Server().interfaces().isEmpty(),
                           "no multicast-capable interface: run inside scripts/netns-lo");
    // The pid tag goes into every instance name and into the daemon's own name below, so
    // concurrent test processes publish services that do not collide.
    m_tag = QString::number(QCoreApplication::applicationPid());
    // The types come from the same singletons the server registers in init, so what is published
    // matches exactly what is looked for.
    const QString rovas = RovasNetAutodiscoveryServiceType::instance()->serviceType();
    const QString orka = Orka4NetAutodiscoveryServiceType::instance()->serviceType();
    // Five services are written before the start; txt, gone and other are rewritten or removed by
    // later slots, and other uses a type the server never registers. "flag" is a TXT entry with no
    // value.
    QVERIFY(m_daemon.writeService("rovas.service", name("Avahi Rovas"), rovas, 502,
                                  {"serial=AR-1", "devname=TM-62", "devrev=3", "fwver=1.4.2", "devtype_id=2",
                                   "devmod_id=0", "system_id=0", "flag"}));
    QVERIFY(m_daemon.writeService("orka.service", name("Avahi Orka"), orka, 503,
                                  {"serial=AO-2", "devtype_id=4", "devmod_id=1", "system_id=1"}));
    QVERIFY(m_daemon.writeService("txt.service", name("Avahi Txt"), rovas, 504, {"serial=AT-3", "fwver=1.0.0"}));
    QVERIFY(m_daemon.writeService("gone.service", name("Avahi Gone"), orka, 505, {"serial=AG-4"}));
    QVERIFY(m_daemon.writeService("other.service", name("Avahi Other"), QStringLiteral("_zvother._tcp"), 506,
                                  {"serial=AX-5"}));
    // start gives an empty string on success and a failure message otherwise.
    const QString failure = m_daemon.start("zvnadavahi-" + m_tag.toLatin1());
    ZV_REQUIRE_ENVIRONMENT(failure.isEmpty(), failure);
}

void TestNetAutodiscoveryAvahi::cleanupTestCase()
{
    m_daemon.stop();
}

void TestNetAutodiscoveryAvahi::init()
{
    // A new server for each slot, so no records carry over from one slot to the next; cleanup
    // deletes it.
    m_server = new NetAutodiscoveryServer;
    // Only these two types are registered, and unregisteredTypeCreatesNone depends on
    // _zvother._tcp not being one of them.
    m_server->addServiceType(RovasNetAutodiscoveryServiceType::instance());
    m_server->addServiceType(Orka4NetAutodiscoveryServiceType::instance());
}

void TestNetAutodiscoveryAvahi::cleanup()
{
    delete m_server;
    m_server = nullptr;
}

void TestNetAutodiscoveryAvahi::findsModulesOfBothFamilies()
{
    const RecordPtr r = waitFor(name("Avahi Rovas"));
    const RecordPtr o = waitFor(name("Avahi Orka"));
    QVERIFY(r);
    QVERIFY(o);
    QCOMPARE(r->serviceType(), RovasNetAutodiscoveryServiceType::instance());
    QCOMPARE(o->serviceType(), Orka4NetAutodiscoveryServiceType::instance());

    const auto rovas = info<RovasNetAutodiscoveryRecordInfo>(r);
    QVERIFY(rovas);
    QCOMPARE(rovas->serial(), QStringLiteral("AR-1"));
    QCOMPARE(rovas->devName(), QStringLiteral("TM-62"));
    // TXT values arrive as text and come out as numbers: devrev=3 gives 3u and devtype_id=2 gives
    // 2u.
    QCOMPARE(rovas->devRev(), 3u);
    QCOMPARE(rovas->fwVersion(), QStringLiteral("1.4.2"));
    QCOMPARE(rovas->devTypeId(), 2u);
    QCOMPARE(rovas->port(), quint16(502));
    // Host names are compared as lower-cased bytes, so a difference only in letter case still
    // matches.
    QCOMPARE(rovas->hostName().toUtf8().toLower(), m_daemon.hostName().toLower());
    // The namespace has only the loopback interface, so every record is heard on lo.
    QCOMPARE(rovas->netInterface().name(), QStringLiteral("lo"));

    const auto orka = info<Orka4NetAutodiscoveryRecordInfo>(o);
    QVERIFY(orka);
    QCOMPARE(orka->serial(), QStringLiteral("AO-2"));
    QCOMPARE(orka->devTypeId(), 4u);
    QCOMPARE(orka->devModId(), 1u);
    QCOMPARE(orka->systemId(), 1u);
    QCOMPARE(orka->port(), quint16(503));
}

// avahi publishes ::1 beside 127.0.0.1 for its host on the loopback
// interface: the record takes the IPv4 address and keeps it.
void TestNetAutodiscoveryAvahi::addressStaysIpv4()
{
    const RecordPtr r = waitFor(name("Avahi Rovas"));
    QVERIFY(r);
    QTRY_COMPARE_WITH_TIMEOUT(info<NetAutodiscoveryRecordInfo>(r)->hostAddress(), QHostAddress(QHostAddress::LocalHost),
                              15000);
    QTest::qWait(1500);
    QCOMPARE(info<NetAutodiscoveryRecordInfo>(r)->hostAddress(), QHostAddress(QHostAddress::LocalHost));
}

// avahi changes a TXT record only by publishing the service anew: goodbyes,
// then probes, then the new announcement some 850 ms later. Whether the
// record outlives the gap depends on timing (a goodbye leaves a second), so
// what is checked is that the new text replaces the old in a single record.
void TestNetAutodiscoveryAvahi::txtChangeReachesRecord()
{
    const QString instance = name("Avahi Txt");
    QVERIFY(waitFor(instance));
    // Same file, instance, type and port; only fwver changes, from 1.0.0 to 2.0.1.
    QVERIFY(m_daemon.writeService("txt.service", instance, RovasNetAutodiscoveryServiceType::instance()->serviceType(),
                                  504, {"serial=AT-3", "fwver=2.0.1"}));
    QVERIFY2(m_daemon.reload(), "avahi-daemon did not reload its services");
    // Gives an empty string while the name has no record or more than one, so a brief duplicate
    // during republishing can never match "2.0.1".
    const auto firmware = [&] {
        const QList<RecordPtr> found = recordsNamed(instance);
        return found.size() == 1 ? info<RovasNetAutodiscoveryRecordInfo>(found.first())->fwVersion() : QString();
    };
    QTRY_COMPARE_WITH_TIMEOUT(firmware(), QStringLiteral("2.0.1"), 15000);
    // The check 1.5 s later confirms the old text has not come back and no second record has
    // appeared.
    QTest::qWait(1500);
    QCOMPARE(firmware(), QStringLiteral("2.0.1"));
}

void TestNetAutodiscoveryAvahi::withdrawnServiceRemoved()
{
    const RecordPtr rec = waitFor(name("Avahi Gone"));
    QVERIFY(rec);
    // The spy is connected before the service is withdrawn, so a removal signal sent early is not
    // missed.
    QSignalSpy removed(m_server, &NetAutodiscoveryServer::recordRemoved);
    QVERIFY(m_daemon.removeService("gone.service"));
    QVERIFY2(m_daemon.reload(), "avahi-daemon did not reload its services");
    QTRY_VERIFY_WITH_TIMEOUT(recordsNamed(name("Avahi Gone")).isEmpty(), 15000);
    // The removed record must be the very object found earlier, compared as a shared pointer, not
    // merely one with the same name.
    QVERIFY(std::any_of(removed.cbegin(), removed.cend(),
                        [&](const QList<QVariant> &a) { return a.at(0).value<RecordPtr>() == rec; }));
}

void TestNetAutodiscoveryAvahi::unregisteredTypeCreatesNone()
{
    QVERIFY(waitFor(name("Avahi Rovas")));
    // Published anew, the service of another type is announced to everyone
    // listening, this server included.
    QVERIFY(m_daemon.writeService("other.service", name("Avahi Other"), QStringLiteral("_zvother._tcp"), 506,
                                  {"serial=AX-6"}));
    QVERIFY2(m_daemon.reload(), "avahi-daemon did not reload its services");
    // No event marks the absence of a record, so a fixed 2.5 s wait gives the announcement time to
    // be heard and ignored.
    QTest::qWait(2500);
    QVERIFY(recordsNamed(name("Avahi Other")).isEmpty());
    // The Rovas record is still single, so handling the foreign announcement neither removed it
    // nor added a duplicate.
    QCOMPARE(recordsNamed(name("Avahi Rovas")).size(), 1);
}

void TestNetAutodiscoveryAvahi::restartEmptiesUntilAnsweredAgain()
{
    const RecordPtr before = waitFor(name("Avahi Orka"));
    QVERIFY(before);
    m_server->restart();
    // Checked straight after restart with no waiting: the server empties its records
    // synchronously.
    QVERIFY(recordsNamed(name("Avahi Orka")).isEmpty());
    const RecordPtr after = waitFor(name("Avahi Orka"));
    QVERIFY(after);
    // After the restart the record is a new object, although its data (serial AO-2) is the same.
    QVERIFY(after != before);
    QCOMPARE(info<Orka4NetAutodiscoveryRecordInfo>(after)->serial(), QStringLiteral("AO-2"));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication with no widget support.
QTEST_GUILESS_MAIN(TestNetAutodiscoveryAvahi)
#include "tst_netautodiscoveryavahi.moc"
