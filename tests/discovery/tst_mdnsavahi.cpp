/*
 * Runs the engine's Browser and Resolver against a real avahi-daemon, which AvahiDaemon drives.
 * initTestCase writes one service file per type and starts the daemon once for all the test
 * functions. Each function then builds its own Server, Browser, Cache or Resolver. The types and
 * the daemon's host name carry the process id. QtTest runs the functions in declaration order, and
 * the last one withdraws the Orka service for good, so it has to stay last.
 */
#include <QtTest>

#include "avahidaemon.h"
#include "tests/testenvironment.h"
#include "discovery/mdnsbrowser.h"
#include "discovery/mdnscache.h"
#include "discovery/mdnsresolver.h"
#include "discovery/mdnsserver.h"

using namespace Mdns;

// The engine's browser and resolver against an independent responder
// (see avahidaemon.h), inside the test's private network namespace.
class TestMdnsAvahi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void findsServicesOfBothTypes();
    void resolvesHost();
    void withdrawnServiceRemoved();

private:
    QByteArray type(int family) const;
    bool writeService(const QString &file, const QString &name, int family, const QStringList &txt);

    AvahiDaemon m_daemon;
    QByteArray m_host;
    QByteArray m_tag;
};

// With tag "1234", family 0 gives "_zva1234r._tcp.local." and any other family gives
// "_zva1234o._tcp.local.".
QByteArray TestMdnsAvahi::type(int family) const
{
    return "_zva" + m_tag + (family == 0 ? "r" : "o") + "._tcp.local.";
}

// Service files take the type without its domain, so "_zva1234o._tcp.local." becomes
// "_zva1234o._tcp". The port is 502 plus the family, which gives the 502 and 503 that
// findsServicesOfBothTypes checks.
bool TestMdnsAvahi::writeService(const QString &file, const QString &name, int family, const QStringList &txt)
{
    QByteArray t = type(family);
    t.chop(int(qstrlen(".local.")));
    return m_daemon.writeService(file, name, QString::fromLatin1(t), 502 + family, txt);
}

void TestMdnsAvahi::initTestCase()
{
    ZV_REQUIRE_ENVIRONMENT(AvahiDaemon::onlyLoopback(),
                           "not inside a loopback-only network namespace (run through scripts/test)");
    ZV_REQUIRE_ENVIRONMENT(!Server().interfaces().isEmpty(),
                           "no multicast-capable interface: run inside scripts/netns-lo");
    m_tag = QByteArray::number(QCoreApplication::applicationPid());
    // Both files are written before start(), so the daemon publishes both services as it comes up,
    // with no reload. "flag" is a TXT entry that has no value but must still show up as a key.
    QVERIFY(writeService("rovas.service", "Avahi Rovas 1", 0, {"serial=AV-1", "devtype_id=3", "flag"}));
    QVERIFY(writeService("orka.service", "Avahi Orka 1", 1, {"serial=AV-2", "system_id=2"}));
    const QString failure = m_daemon.start("zvavahi-" + m_tag);
    ZV_REQUIRE_ENVIRONMENT(failure.isEmpty(), failure);
    m_host = m_daemon.hostName();
}

void TestMdnsAvahi::cleanupTestCase()
{
    m_daemon.stop();
}

void TestMdnsAvahi::findsServicesOfBothTypes()
{
    Server server;
    Cache cache;
    // Two browsers share one Server and one Cache. Each must report only its own type's service,
    // exactly once.
    Browser rovas(&server, type(0), &cache);
    Browser orka(&server, type(1), &cache);
    QSignalSpy rovasAdded(&rovas, &Browser::serviceAdded);
    QSignalSpy orkaAdded(&orka, &Browser::serviceAdded);
    QTRY_COMPARE_WITH_TIMEOUT(rovasAdded.size(), 1, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(orkaAdded.size(), 1, 15000);

    const Service r = rovasAdded.first().first().value<Service>();
    QCOMPARE(r.name(), QByteArray("Avahi Rovas 1"));
    QCOMPARE(r.type(), type(0));
    QCOMPARE(r.port(), quint16(502));
    QVERIFY(sameName(r.hostname(), m_host));
    QCOMPARE(r.attributes().value("serial"), QByteArray("AV-1"));
    QCOMPARE(r.attributes().value("devtype_id"), QByteArray("3"));
    QVERIFY(r.attributes().contains("flag"));
    QVERIFY(rovasAdded.first().at(1).value<QNetworkInterface>().isValid());

    const Service o = orkaAdded.first().first().value<Service>();
    QCOMPARE(o.name(), QByteArray("Avahi Orka 1"));
    QCOMPARE(o.port(), quint16(503));
    QCOMPARE(o.attributes().value("system_id"), QByteArray("2"));
}

void TestMdnsAvahi::resolvesHost()
{
    Server server;
    Resolver resolver(&server, m_host);
    QSignalSpy resolved(&resolver, &Resolver::resolved);
    // avahi publishes ::1 beside 127.0.0.1 on the loopback interface.
    QTRY_VERIFY_WITH_TIMEOUT(resolver.addresses().contains(QHostAddress("127.0.0.1")), 15000);
    // One resolved signal per address, so a repeated address would make the signal count larger
    // than the list.
    QCOMPARE(resolved.size(), resolver.addresses().size());
}

void TestMdnsAvahi::withdrawnServiceRemoved()
{
    Server server;
    Browser orka(&server, type(1));
    QSignalSpy added(&orka, &Browser::serviceAdded);
    QSignalSpy removed(&orka, &Browser::serviceRemoved);
    QTRY_COMPARE_WITH_TIMEOUT(added.size(), 1, 15000);

    // Deleting the file changes nothing until reload() has the daemon reread its services. The
    // withdrawal then reaches this browser, which has no cache, as a removal.
    QVERIFY(m_daemon.removeService("orka.service"));
    QVERIFY2(m_daemon.reload(), "avahi-daemon did not reload its services");
    QTRY_COMPARE_WITH_TIMEOUT(removed.size(), 1, 15000);
    QCOMPARE(removed.first().first().value<Service>().name(), QByteArray("Avahi Orka 1"));
}

QTEST_GUILESS_MAIN(TestMdnsAvahi)
#include "tst_mdnsavahi.moc"
