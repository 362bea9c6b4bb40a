#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QNetworkInterface>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>

// An independent multicast DNS responder for the tests: avahi-daemon
// publishing static service files, with D-Bus off, its own configuration, and
// its own /run and service directory in a private mount namespace. Run it
// only inside the test's private network namespace.
class AvahiDaemon
{
public:
    AvahiDaemon() = default;
    AvahiDaemon(const AvahiDaemon &) = delete;
    AvahiDaemon &operator=(const AvahiDaemon &) = delete;
    ~AvahiDaemon() { stop(); }

    // The daemon's host name, e.g. "zvavahi-1234.local.".
    QByteArray hostName() const { return m_host; }

    // Writes a service file of `type` ("_x._tcp"), before or after start().
    bool writeService(const QString &file, const QString &name, const QString &type, int port,
                      const QStringList &txt)
    {
        QString records;
        for (const QString &t : txt)
            records += QStringLiteral("    <txt-record>%1</txt-record>\n").arg(t.toHtmlEscaped());
        QFile f(m_dir.filePath(QStringLiteral("services/") + file));
        if (!QDir(m_dir.path()).mkpath(QStringLiteral("services")) || !f.open(QIODevice::WriteOnly))
            return false;
        const QString xml = QStringLiteral(
            "<?xml version=\"1.0\" standalone='no'?>\n"
            "<!DOCTYPE service-group SYSTEM \"avahi-service.dtd\">\n"
            "<service-group>\n  <name>%1</name>\n  <service>\n    <type>%2</type>\n"
            "    <port>%3</port>\n%4  </service>\n</service-group>\n")
            .arg(name.toHtmlEscaped(), type)
            .arg(port)
            .arg(records);
        return f.write(xml.toUtf8()) > 0;
    }

    bool removeService(const QString &file) { return QFile::remove(m_dir.filePath(QStringLiteral("services/") + file)); }

    // True inside a network namespace that has nothing but loopback, where
    // publishing cannot reach a real network.
    static bool onlyLoopback()
    {
        const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
        return std::all_of(all.cbegin(), all.cend(), [](const QNetworkInterface &i) {
            return i.flags().testFlag(QNetworkInterface::IsLoopBack);
        });
    }

    // Starts the daemon and waits until it serves; an empty string then, or
    // why it could not start (the caller skips, or fails under scripts/test).
    QString start(const QByteArray &hostLabel)
    {
        if (!onlyLoopback())
            return QStringLiteral("not inside a loopback-only network namespace (run through scripts/test)");
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("avahi-daemon"),
                                                              {"/usr/sbin", "/sbin", "/usr/bin"});
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        if (daemon.isEmpty() || unshare.isEmpty())
            return QStringLiteral("avahi-daemon or unshare is not installed (scripts/setup installs them)");
        if (!m_dir.isValid() || !QDir(m_dir.path()).mkpath(QStringLiteral("services")))
            return QStringLiteral("no temporary directory");
        m_host = hostLabel + ".local.";

        QFile conf(m_dir.filePath(QStringLiteral("avahi-daemon.conf")));
        if (!conf.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write the daemon's configuration");
        conf.write("[server]\nhost-name=" + hostLabel
                   + "\ndomain-name=local\nallow-interfaces=lo\nuse-ipv4=yes\nuse-ipv6=no\nenable-dbus=no\nratelimit-interval-usec=0\n"
                     "[wide-area]\nenable-wide-area=no\n"
                     "[publish]\npublish-addresses=yes\npublish-hinfo=no\npublish-workstation=no\npublish-domain=no\n"
                     "[reflector]\nenable-reflector=no\n[rlimits]\n");
        conf.close();

        // The private mount namespace keeps the daemon's pid file, socket and
        // service directory away from the host's.
        const QString script = QStringLiteral(
            "mount -t tmpfs tmpfs /run && mkdir -p /run/avahi-daemon && mount --bind '%1' /etc/avahi/services "
            "&& exec '%2' -f '%3' --no-drop-root --no-chroot --no-rlimits --no-proc-title --debug")
            .arg(m_dir.filePath(QStringLiteral("services")), daemon, m_dir.filePath(QStringLiteral("avahi-daemon.conf")));
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(unshare, {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"), script});
        if (!m_process.waitForStarted(5000))
            return QStringLiteral("cannot start avahi-daemon");
        QByteArray output;
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired() && m_process.state() == QProcess::Running
               && output.count("successfully established") < 2) {
            m_process.waitForReadyRead(200);
            output += m_process.readAll();
        }
        if (output.count("successfully established") < 2) {
            stop();
            return QStringLiteral("avahi-daemon did not come up: ") + QString::fromUtf8(output.right(600));
        }
        return {};
    }

    // Makes the daemon read its service files again; true once it says so.
    bool reload()
    {
        const QByteArray expect = "Files changed, reloading";
        m_process.readAll();
        ::kill(pid_t(m_process.processId()), SIGHUP);
        QByteArray output;
        QDeadlineTimer deadline(15000);
        while (!deadline.hasExpired() && !output.contains(expect)) {
            m_process.waitForReadyRead(200);
            output += m_process.readAll();
        }
        return output.contains(expect);
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QByteArray m_host;
};
