// Discovery of 32 simulated modules announced at once: the time from the
// browser's start until the last of them is known, and the time from one
// module's withdrawal (its simulator told to stop, which sends goodbyes)
// until its record is gone. Runs inside a private network namespace.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>

#include "discovery/netautodiscoveryrecord.h"
#include "discovery/netautodiscoveryserver.h"
#include "modlink/zvdeviceresolver.h"

namespace {

constexpr int Modules = 32;
constexpr int Runs = 5;

bool startSim(QProcess &sim, int first, int count, const QString &tag)
{
    QStringList args{QStringLiteral("--announce")};
    for (int i = first; i < first + count; ++i) {
        args << QStringLiteral("--module")
             << QStringLiteral("127.0.0.%1:0,serial=B%2-%3,name=Bench %2 %3,sys=%4")
                    .arg(30 + i).arg(tag).arg(i).arg(i % 2);
    }
    sim.start(QProcessEnvironment::systemEnvironment().value(QStringLiteral("ZV_BIN_DIR")) + QStringLiteral("/zvmodsim"), args);
    if (!sim.waitForStarted(10000))
        return false;
    QByteArray out;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000) {
        sim.waitForReadyRead(100);
        out += sim.readAllStandardOutput();
        if (out.contains("ready"))
            return true;
    }
    return false;
}

int known(const XwMeas::NetAutodiscoveryServer &server, const QString &prefix)
{
    int n = 0;
    for (const auto &r : server.records())
        n += r->instanceName().startsWith(prefix);
    return n;
}

// Turns the event loop until the condition holds; the elapsed ms, or -1.
template<typename Cond>
double waitUntil(Cond cond, const QElapsedTimer &clock, int timeoutMs = 20000)
{
    while (!cond()) {
        if (clock.elapsed() > timeoutMs)
            return -1;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(500);
    }
    return double(clock.nsecsElapsed()) / 1e6;
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? -1 : v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString tag = QString::number(QCoreApplication::applicationPid());
    const QString prefix = QStringLiteral("Bench %1 ").arg(tag);
    QProcess many;
    if (!startSim(many, 0, Modules - 1, tag)) {
        std::fprintf(stderr, "bench_discovery: simulator did not start\n");
        return 1;
    }
    QList<double> allKnown;
    QList<double> gone;
    for (int run = 0; run < Runs; ++run) {
        QProcess one;
        if (!startSim(one, Modules - 1, 1, tag))
            return 1;
        QElapsedTimer clock;
        clock.start();
        XwMeas::NetAutodiscoveryServer server;
        for (const auto *type : XwMeas::ZvDeviceResolver::instance()->serviceTypes())
            server.addServiceType(type);
        const double all = waitUntil([&] { return known(server, prefix) == Modules; }, clock);
        ::kill(pid_t(one.processId()), SIGTERM);
        clock.restart();
        const double away = waitUntil([&] { return known(server, prefix) == Modules - 1; }, clock);
        one.waitForFinished(5000);
        std::printf("run %d: all %d known after %.1f ms; withdrawn module gone after %.1f ms\n", run + 1, Modules,
                    all, away);
        if (all >= 0)
            allKnown << all;
        if (away >= 0)
            gone << away;
        server.stop();
        QCoreApplication::processEvents();
    }
    std::printf("discovery of %d modules: median %.1f ms until all known (goal < 1000 ms)\n", Modules, median(allKnown));
    std::printf("withdrawal: median %.1f ms from the goodbye until the record is gone (goal < 1500 ms)\n", median(gone));
    many.terminate();
    many.waitForFinished(5000);
    return allKnown.size() == Runs && gone.size() == Runs ? 0 : 1;
}
