// Discovery of 32 simulated modules announced at once (one simulator): the
// time from a browser's start until the last of them is known (and until the
// last one's host address is resolved), and the time from their withdrawal
// (the simulator told to stop, which sends goodbyes) until the last record is
// gone. Finally `zvctl discover` must list all 32. Multicast DNS is sent, so this
// refuses to run anywhere but a loopback-only network namespace.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>

#include "discovery/netautodiscoveryrecord.h"
#include "discovery/netautodiscoveryrecordinfo.h"
#include "discovery/netautodiscoveryserver.h"
#include "modlink/zvdeviceresolver.h"

namespace {

constexpr int Modules = 32;
constexpr int Runs = 7;

QString binDir()
{
    return QProcessEnvironment::systemEnvironment().value(QStringLiteral("ZV_BIN_DIR"));
}

bool onlyLoopback()
{
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    return std::all_of(all.begin(), all.end(), [](const QNetworkInterface &i) {
        return i.flags().testFlag(QNetworkInterface::IsLoopBack);
    });
}

// Modules `first`..`first + count - 1`, each on an address of its own.
bool startSim(QProcess &sim, int first, int count, const QString &tag)
{
    QStringList args{QStringLiteral("--announce")};
    for (int i = first; i < first + count; ++i) {
        args << QStringLiteral("--module")
             << QStringLiteral("127.0.0.%1:0,serial=B%2-%3,name=Bench %2 %3,sys=%4")
                    .arg(30 + i).arg(tag).arg(i).arg(i % 2);
    }
    sim.start(binDir() + QStringLiteral("/zvmodsim"), args);
    if (!sim.waitForStarted(10000))
        return false;
    QByteArray out;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000 && sim.state() == QProcess::Running) {
        sim.waitForReadyRead(100);
        out += sim.readAllStandardOutput();
        if (out.contains("ready"))
            return true;
    }
    return false;
}

struct Count
{
    int known = 0;
    int resolved = 0;
};

Count count(const XwMeas::NetAutodiscoveryServer &server, const QString &prefix)
{
    Count c;
    for (const auto &r : server.records()) {
        if (!r->instanceName().startsWith(prefix))
            continue;
        ++c.known;
        const std::unique_ptr<XwMeas::NetAutodiscoveryRecordInfo> info(r->infoCopy());
        c.resolved += !info->hostAddress().isNull();
    }
    return c;
}

// Turns the event loop until the condition holds; the elapsed ms, or -1.
template<typename Cond>
double waitUntil(Cond cond, const QElapsedTimer &clock, int timeoutMs = 20000)
{
    while (!cond()) {
        if (clock.elapsed() > timeoutMs)
            return -1;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(200);
    }
    return double(clock.nsecsElapsed()) / 1e6;
}

void printFigure(const char *what, QList<double> v, double goal)
{
    std::sort(v.begin(), v.end());
    if (v.isEmpty()) {
        std::printf("%s: no measurement\n", what);
        return;
    }
    std::printf("%s: median %.1f ms, min %.1f, max %.1f over %lld runs (goal < %.0f ms)\n", what,
                v[v.size() / 2], v.first(), v.last(), qlonglong(v.size()), goal);
}

// How many of the bench's modules `zvctl discover` lists after `seconds`.
int zvctlDiscovered(const QString &prefix, const QString &seconds)
{
    QProcess zvctl;
    zvctl.start(binDir() + QStringLiteral("/zvctl"), {QStringLiteral("discover"), QStringLiteral("--seconds"), seconds});
    if (!zvctl.waitForFinished(30000) || zvctl.exitCode() != 0)
        return -1;
    int n = 0;
    for (const QJsonValue &v : QJsonDocument::fromJson(zvctl.readAllStandardOutput()).array()) {
        const QJsonObject m = v.toObject();
        n += m.value(QStringLiteral("instanceName")).toString().startsWith(prefix)
            && !m.value(QStringLiteral("address")).toString().isEmpty();
    }
    return n;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (!onlyLoopback()) {
        std::fprintf(stderr, "bench_discovery: sends multicast DNS; run it inside scripts/netns-lo (scripts/bench does)\n");
        return 1;
    }
    const QString tag = QString::number(QCoreApplication::applicationPid());
    const QString prefix = QStringLiteral("Bench %1 ").arg(tag);
    QList<double> appeared;
    QList<double> allKnown;
    QList<double> allResolved;
    QList<double> gone;
    for (int run = 0; run < Runs; ++run) {
        // A browser already running sees the 32 announce themselves.
        XwMeas::NetAutodiscoveryServer watcher;
        for (const auto *type : XwMeas::ZvDeviceResolver::instance()->serviceTypes())
            watcher.addServiceType(type);
        QProcess sim;
        if (!startSim(sim, 0, Modules, tag)) {
            std::fprintf(stderr, "bench_discovery: simulator did not start\n");
            return 1;
        }
        QElapsedTimer clock;
        clock.start();
        const double announced = waitUntil([&] { return count(watcher, prefix).resolved == Modules; }, clock);
        watcher.stop();
        // Let the start-up announcements and their rate limit pass, so that
        // the next browser finds the modules by asking, as zvctl discover does.
        while (clock.elapsed() < 1700)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

        clock.restart();
        XwMeas::NetAutodiscoveryServer server;
        for (const auto *type : XwMeas::ZvDeviceResolver::instance()->serviceTypes())
            server.addServiceType(type);
        const double all = waitUntil([&] { return count(server, prefix).known == Modules; }, clock);
        const double resolved = waitUntil([&] { return count(server, prefix).resolved == Modules; }, clock);

        // Told to stop, the simulator sends the goodbyes of all 32 at once.
        ::kill(pid_t(sim.processId()), SIGTERM);
        clock.restart();
        const double away = waitUntil([&] { return count(server, prefix).known == 0; }, clock);
        sim.waitForFinished(5000);
        server.stop();
        std::printf("run %d: announced %.1f ms; browser start: all %d known %.1f ms, with addresses %.1f ms; "
                    "all gone %.1f ms after the stop signal\n",
                    run + 1, announced, Modules, all, resolved, away);
        for (auto [list, v] : {std::pair{&appeared, announced}, {&allKnown, all}, {&allResolved, resolved}, {&gone, away}}) {
            if (v >= 0)
                *list << v;
        }
        QCoreApplication::processEvents();
    }
    printFigure("browser start until all 32 known", allKnown, 1000);
    printFigure("browser start until all 32 have their address", allResolved, 1000);
    printFigure("goodbye until all 32 records are gone", gone, 1500);
    printFigure("simulator ready until a running browser has all 32 by their announcements", appeared, 1000);

    // The same through the command line: all of 32 announced at once.
    QProcess sim;
    if (!startSim(sim, 0, Modules, tag))
        return 1;
    const int listed = zvctlDiscovered(prefix, QStringLiteral("1"));
    std::printf("zvctl discover --seconds 1 listed %d of %d modules with their address\n", listed, Modules);
    sim.terminate();
    sim.waitForFinished(5000);
    const bool complete =
        allKnown.size() == Runs && allResolved.size() == Runs && gone.size() == Runs && appeared.size() == Runs;
    return complete && listed == Modules ? 0 : 1;
}
