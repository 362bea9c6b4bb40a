#pragma once

// One zvmodsim process for a benchmark, its trace written to a file rather
// than read through a pipe, so that reading it costs the measured process
// nothing while it is being measured.
#include <QDeadlineTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <vector>

#include <unistd.h>

class BenchModSim
{
public:
    ~BenchModSim() { stop(); }

    // `modules` are --module values. True once the simulator is ready.
    bool start(const QStringList &modules, const QString &tracePath)
    {
        m_tracePath = tracePath;
        QFile::remove(tracePath);
        QStringList args{QStringLiteral("--trace")};
        for (const QString &module : modules)
            args << QStringLiteral("--module") << module;
        m_process.setStandardOutputFile(tracePath);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QProcessEnvironment::systemEnvironment().value(QStringLiteral("ZV_BIN_DIR"))
                            + QStringLiteral("/zvmodsim"),
                        args);
        if (!m_process.waitForStarted(10000))
            return false;
        // Before "ready" nothing else reads the file; a short sleep between
        // looks is all the waiting there is, bounded by the deadline.
        QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
            QFile f(tracePath);
            if (f.open(QIODevice::ReadOnly) && f.readAll().contains("\nready\n"))
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    void stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000)) {
                m_process.kill();
                m_process.waitForFinished(5000);
            }
        }
    }

    // Processor time the simulator has used so far, in seconds, or -1.
    double cpuSeconds() const
    {
        QFile f(QStringLiteral("/proc/%1/stat").arg(m_process.processId()));
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray stat = f.readAll();
        // Fields count from after the name in brackets; utime and stime
        // are the 14th and 15th of the line.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 13)
            return -1;
        return (fields.at(11).toDouble() + fields.at(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
    }

    // Bytes of trace written so far: marks the start and end of a window.
    qint64 traceOffset() const { return QFileInfoSize(m_tracePath); }

    // Trace lines between two offsets.
    QList<QByteArray> traceBetween(qint64 from, qint64 to) const
    {
        QFile f(m_tracePath);
        if (!f.open(QIODevice::ReadOnly) || !f.seek(from))
            return {};
        QByteArray bytes = f.read(to - from);
        // Whole lines only.
        const qsizetype last = bytes.lastIndexOf('\n');
        bytes.truncate(last < 0 ? 0 : last);
        return bytes.split('\n');
    }

    // Timestamps (ms) of the lines containing `needle`, by connection ("c7").
    static QHash<QByteArray, std::vector<qint64>> timesByConnection(const QList<QByteArray> &lines,
                                                                    const QByteArray &needle)
    {
        QHash<QByteArray, std::vector<qint64>> times;
        for (const QByteArray &line : lines) {
            if (!line.contains(needle))
                continue;
            const qsizetype a = line.indexOf(' ');
            const qsizetype b = line.indexOf(' ', a + 1);
            if (a <= 0 || b <= a)
                continue;
            bool ok = false;
            const qint64 ms = line.left(a).toLongLong(&ok);
            if (ok)
                times[line.mid(a + 1, b - a - 1)].push_back(ms);
        }
        return times;
    }

private:
    static qint64 QFileInfoSize(const QString &path)
    {
        QFile f(path);
        return f.exists() ? f.size() : 0;
    }

    QProcess m_process;
    QString m_tracePath;
};
