#include <QtTest>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

#include "discovery/mdnsbrowser.h"
#include "discovery/mdnscache.h"
#include "discovery/mdnsresolver.h"
#include "discovery/mdnsserver.h"

using namespace Mdns;

// The engine's browser and resolver against an independent responder:
// avahi-daemon publishing static service files, with D-Bus off, its own
// configuration, and its own /run and service directory in a private mount
// namespace, inside the test's private network namespace.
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
    void writeService(const QString &file, const QString &name, int family, const QStringList &txt);
    bool reload(const QString &expect);

    QTemporaryDir m_dir;
    QProcess m_daemon;
    QByteArray m_host;
    QByteArray m_tag;
};

QByteArray TestMdnsAvahi::type(int family) const
{
    return "_zva" + m_tag + (family == 0 ? "r" : "o") + "._tcp.local.";
}

void TestMdnsAvahi::writeService(const QString &file, const QString &name, int family, const QStringList &txt)
{
    QString records;
    for (const QString &t : txt)
        records += QStringLiteral("    <txt-record>%1</txt-record>\n").arg(t);
    QByteArray t = type(family);
    t.chop(int(qstrlen(".local.")));
    QFile f(m_dir.filePath("services/" + file));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("<?xml version=\"1.0\" standalone='no'?>\n"
                           "<!DOCTYPE service-group SYSTEM \"avahi-service.dtd\">\n"
                           "<service-group>\n  <name>%1</name>\n  <service>\n    <type>%2</type>\n"
                           "    <port>%3</port>\n%4  </service>\n</service-group>\n")
                .arg(name, QString::fromLatin1(t))
                .arg(502 + family)
                .arg(records)
                .toUtf8());
}

void TestMdnsAvahi::initTestCase()
{
    const QString daemon = QStandardPaths::findExecutable("avahi-daemon", {"/usr/sbin", "/sbin", "/usr/bin"});
    const QString unshare = QStandardPaths::findExecutable("unshare");
    if (daemon.isEmpty() || unshare.isEmpty())
        QSKIP("avahi-daemon or unshare is not installed (scripts/setup installs them)");
    if (Server().interfaces().isEmpty())
        QSKIP("no multicast-capable interface: run inside scripts/netns-lo");
    QVERIFY(m_dir.isValid());
    m_tag = QByteArray::number(QCoreApplication::applicationPid());
    m_host = "zvavahi-" + m_tag + ".local.";
    QVERIFY(QDir(m_dir.path()).mkpath("services"));
    QVERIFY(QDir(m_dir.path()).mkpath("run"));
    writeService("rovas.service", "Avahi Rovas 1", 0, {"serial=AV-1", "devtype_id=3", "flag"});
    writeService("orka.service", "Avahi Orka 1", 1, {"serial=AV-2", "system_id=2"});

    QFile conf(m_dir.filePath("avahi-daemon.conf"));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("[server]\nhost-name=" + m_host.left(m_host.indexOf('.'))
               + "\ndomain-name=local\nuse-ipv4=yes\nuse-ipv6=no\nenable-dbus=no\nratelimit-interval-usec=0\n"
                 "[wide-area]\nenable-wide-area=no\n"
                 "[publish]\npublish-addresses=yes\npublish-hinfo=no\npublish-workstation=no\npublish-domain=no\n"
                 "[reflector]\nenable-reflector=no\n[rlimits]\n");
    conf.close();

    // The private mount namespace keeps the daemon's pid file, socket and
    // service directory away from the host's.
    const QString script = QStringLiteral(
        "mount -t tmpfs tmpfs /run && mkdir -p /run/avahi-daemon && mount --bind '%1' /etc/avahi/services "
        "&& exec '%2' -f '%3' --no-drop-root --no-chroot --no-rlimits --no-proc-title --debug")
        .arg(m_dir.filePath("services"), daemon, m_dir.filePath("avahi-daemon.conf"));
    m_daemon.setProcessChannelMode(QProcess::MergedChannels);
    m_daemon.start(unshare, {"-m", "sh", "-c", script});
    if (!m_daemon.waitForStarted(5000))
        QSKIP("cannot start avahi-daemon");
    QByteArray output;
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired() && m_daemon.state() == QProcess::Running
           && output.count("successfully established") < 2) {
        m_daemon.waitForReadyRead(200);
        output += m_daemon.readAll();
    }
    if (output.count("successfully established") < 2) {
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
        QSKIP(qPrintable("avahi-daemon did not come up: " + QString::fromUtf8(output.right(600))));
    }
}

void TestMdnsAvahi::cleanupTestCase()
{
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(10000))
            m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }
}

bool TestMdnsAvahi::reload(const QString &expect)
{
    m_daemon.readAll();
    ::kill(pid_t(m_daemon.processId()), SIGHUP);
    QByteArray output;
    QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired() && !output.contains(expect.toUtf8())) {
        m_daemon.waitForReadyRead(200);
        output += m_daemon.readAll();
    }
    return output.contains(expect.toUtf8());
}

void TestMdnsAvahi::findsServicesOfBothTypes()
{
    Server server;
    Cache cache;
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
    QCOMPARE(resolved.size(), resolver.addresses().size());
}

void TestMdnsAvahi::withdrawnServiceRemoved()
{
    Server server;
    Browser orka(&server, type(1));
    QSignalSpy added(&orka, &Browser::serviceAdded);
    QSignalSpy removed(&orka, &Browser::serviceRemoved);
    QTRY_COMPARE_WITH_TIMEOUT(added.size(), 1, 15000);

    QVERIFY(QFile::remove(m_dir.filePath("services/orka.service")));
    QVERIFY2(reload("Files changed, reloading"), "avahi-daemon did not reload its services");
    QTRY_COMPARE_WITH_TIMEOUT(removed.size(), 1, 15000);
    QCOMPARE(removed.first().first().value<Service>().name(), QByteArray("Avahi Orka 1"));
}

QTEST_GUILESS_MAIN(TestMdnsAvahi)
#include "tst_mdnsavahi.moc"
