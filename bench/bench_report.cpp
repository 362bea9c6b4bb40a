// Produces the configuration report of a generated 200-module document
// (every module a fully configured TM-62: measurements with setpoints,
// events with logic schemes, relays driven by events) with zvreport, the
// program `zvctl report` runs, as PDF and as HTML, and reports for each the
// wall time of the whole run (start, load, describe, render, save) and the
// peak memory of the zvreport process (goals: < 10 s and < 300 MiB).
//
// zvreport draws with Qt Gui, which a benchmark may not link; it is run as
// the user runs it. Each run is measured from a child of this program
// (started again with --measure), whose only child is that one zvreport,
// so getrusage(RUSAGE_CHILDREN) there is the peak of that run alone.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/benchcpu.h"
#include "bench/benchdocument.h"

namespace {

constexpr int Modules = 200;
constexpr int Runs = 3;
constexpr int RunTimeoutMs = 120000;

QString zvreportPath()
{
    const QString bin = qEnvironmentVariable("ZV_BIN_DIR");
    return (bin.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/..") : bin)
        + QStringLiteral("/zvreport");
}

// The child's part: one zvreport run; prints
// "<wall ms> <processor ms> <peak KiB> <zvreport's JSON>".
int measure(const QString &doc, const QString &out)
{
    QElapsedTimer t;
    t.start();
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(zvreportPath(), {doc, QStringLiteral("-o"), out, QStringLiteral("--language"), QStringLiteral("en")});
    if (!process.waitForFinished(RunTimeoutMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        process.kill();
        process.waitForFinished();
        std::fprintf(stderr, "zvreport failed: %s\n", qPrintable(process.errorString()));
        return 1;
    }
    const double ms = t.nsecsElapsed() / 1e6;
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const double cpuMs = (BenchCpu::toSeconds(usage.ru_utime) + BenchCpu::toSeconds(usage.ru_stime)) * 1e3;
    std::printf("%.1f %.1f %ld %s", ms, cpuMs, usage.ru_maxrss, process.readAllStandardOutput().constData());
    return 0;
}

struct Run
{
    double ms = 0.0;
    // Beside the wall time, which a busy machine inflates.
    double cpuMs = 0.0;
    double peakMiB = 0.0;
    QJsonObject answer;
};

bool runOnce(const QString &doc, const QString &out, Run &run)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--measure"), doc, out});
    if (!child.waitForFinished(RunTimeoutMs + 10000) || child.exitCode() != 0)
        return false;
    const QList<QByteArray> parts = child.readAllStandardOutput().split(' ');
    if (parts.size() < 4)
        return false;
    run.ms = parts.at(0).toDouble();
    run.cpuMs = parts.at(1).toDouble();
    run.peakMiB = parts.at(2).toDouble() / 1024.0;
    run.answer = QJsonDocument::fromJson(parts.mid(3).join(' ')).object();
    return true;
}

const char *verdict(bool met)
{
    return met ? "met" : "MISSED";
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 4 && args.at(1) == QLatin1String("--measure"))
        return measure(args.at(2), args.at(3));
    if (!QFileInfo(zvreportPath()).isExecutable()) {
        std::fprintf(stderr, "zvreport is not built (%s)\n", qPrintable(zvreportPath()));
        return 1;
    }

    QTemporaryDir dir;
    const QString doc = dir.filePath(QStringLiteral("plant.zvcfg"));
    QFile file(doc);
    const QByteArray bytes = BenchDocument::generate(Modules, true);
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write the document\n");
        return 1;
    }
    file.close();
    std::printf("document: %d modules, %.1f MiB\n", Modules, bytes.size() / 1048576.0);

    for (const char *format : {"pdf", "html"}) {
        std::vector<double> times, cpu;
        double peak = 0.0;
        Run run;
        for (int i = 0; i < Runs; ++i) {
            if (!runOnce(doc, dir.filePath(QStringLiteral("report.") + QLatin1String(format)), run)) {
                std::fprintf(stderr, "the %s report failed\n", format);
                return 1;
            }
            times.push_back(run.ms);
            cpu.push_back(run.cpuMs);
            peak = std::max(peak, run.peakMiB);
        }
        std::sort(times.begin(), times.end());
        std::sort(cpu.begin(), cpu.end());
        const double worst = times.back();
        std::printf("%s report: %.1f MiB%s\n", format, run.answer.value(QStringLiteral("bytes")).toDouble() / 1048576.0,
                    run.answer.contains(QStringLiteral("pages"))
                        ? qPrintable(QStringLiteral(", %1 pages").arg(run.answer.value(QStringLiteral("pages")).toInt()))
                        : "");
        std::printf("  time: median %.0f ms, max %.0f ms (goal < 10 s: %s); processor time median %.0f ms\n",
                    times[times.size() / 2], worst, verdict(worst < 10000), cpu[cpu.size() / 2]);
        std::printf("  peak memory of zvreport: %.1f MiB (goal < 300 MiB: %s)\n", peak, verdict(peak < 300));
    }
    return 0;
}
