#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

#include <csignal>
#include <sys/prctl.h>

// Runs the module simulator for a test: starts it with the given modules,
// waits until it listens, and collects its trace lines.
class ZvSimProcess
{
public:
    ~ZvSimProcess() { stop(); }

    static QString path()
    {
        return QProcessEnvironment::systemEnvironment().value(QStringLiteral("ZV_BIN_DIR"))
               + QStringLiteral("/zvmodsim");
    }

    // `modules` are --module values; `extra` further options. Adds --trace.
    bool start(const QStringList &modules, const QStringList &extra = {})
    {
        stop();
        QStringList args{QStringLiteral("--trace")};
        for (const QString &module : modules)
            args << QStringLiteral("--module") << module;
        args << extra;
        // A test ended by a crash or a sanitizer report must not leave its
        // simulators running (ctest would wait for them until its time-out).
        m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        m_process.start(path(), args);
        if (!m_process.waitForStarted(10000))
            return false;
        m_ports.clear();
        m_pending.clear();
        QByteArray buffer;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 10000) {
            if (!m_process.waitForReadyRead(100) && m_process.state() != QProcess::Running)
                return false;
            buffer += m_process.readAllStandardOutput();
            while (buffer.contains('\n')) {
                const qsizetype nl = buffer.indexOf('\n');
                const QByteArray line = buffer.left(nl);
                buffer.remove(0, nl + 1);
                if (line == "ready") {
                    m_pending = buffer;
                    return true;
                }
                if (line.startsWith("listening "))
                    m_ports.append(quint16(line.mid(line.indexOf(':') + 1).split(' ').first().toUInt()));
            }
        }
        return false;
    }

    void stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // Asks the simulator to stop (SIGTERM); true if it then ended by itself with 0.
    bool terminate()
    {
        m_process.terminate();
        return m_process.waitForFinished(5000) && m_process.exitStatus() == QProcess::NormalExit
               && m_process.exitCode() == 0;
    }

    quint16 port(int i = 0) const { return m_ports.value(i); }

    // Trace lines written since the last call. The simulator writes a line
    // before it answers, so every answered transaction is already there.
    QList<QByteArray> takeTrace()
    {
        while (m_process.waitForReadyRead(30))
            m_pending += m_process.readAllStandardOutput();
        m_pending += m_process.readAllStandardOutput();
        QList<QByteArray> lines = m_pending.split('\n');
        m_pending = lines.takeLast(); // partial line, if any
        return lines;
    }

    // One trace line taken apart: "MS CONN EVENT PORT [DETAILS]".
    struct TraceLine
    {
        qint64 ms = -1;         // since the simulator started
        QByteArray connection;  // "c1", "c2" ..., or "-" for the module as a whole
        QByteArray event;       // the rest, e.g. "tx 40321 fc=4 addr=0 count=2"
    };

    // False for a line that is not a trace line.
    static bool parse(const QByteArray &line, TraceLine &out)
    {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() < 3)
            return false;
        bool ok = false;
        out.ms = parts[0].toLongLong(&ok);
        out.connection = parts[1];
        out.event = line.mid(parts[0].size() + parts[1].size() + 2);
        return ok && out.ms >= 0 && !out.event.isEmpty()
               && (out.connection == "-" || (out.connection.startsWith('c') && out.connection.mid(1).toInt() > 0));
    }

    // The trace lines whose event starts with `prefix` (e.g. "connect ").
    static QList<TraceLine> events(const QList<QByteArray> &lines, const QByteArray &prefix)
    {
        QList<TraceLine> found;
        for (const QByteArray &line : lines) {
            TraceLine parsed;
            if (parse(line, parsed) && parsed.event.startsWith(prefix))
                found.append(parsed);
        }
        return found;
    }

    // Trace lines of commands, e.g. count(takeTrace(), "cmd=0x1001").
    static int count(const QList<QByteArray> &lines, const QByteArray &needle)
    {
        int n = 0;
        for (const QByteArray &line : lines)
            n += line.contains(needle) ? 1 : 0;
        return n;
    }

    // The command codes of the trace in order, e.g. {"0x1010", "0x1011", ...}.
    static QList<QByteArray> commands(const QList<QByteArray> &lines)
    {
        QList<QByteArray> codes;
        for (const QByteArray &line : lines) {
            const qsizetype at = line.indexOf("cmd=");
            if (at >= 0)
                codes.append(line.mid(at + 4, 6));
        }
        return codes;
    }

private:
    QProcess m_process;
    QList<quint16> m_ports;
    QByteArray m_pending;
};
