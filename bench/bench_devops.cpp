// The operations layer against simulated modules, all served by one zvmodsim
// process on 127.0.x.y:502 and reached through the real connection
// controller, poll tasks and operation tasks:
//  (a) 16, 64 and 256 modules polled: processor share of this process (goal
//      < 25 % of one core at 256), resident memory per module (< 1 MiB),
//      threads, status reads per second per module (4.0 +- 0.2), the 95th
//      percentile of the poll interval per module (<= 300 ms) and false
//      connection errors while the simulator is healthy (none);
//  (b) processor time of the GUI thread and the shared worker while a reset
//      waits out the modules' 6 s restart pause (< 2 % of a core);
//  (c) a configuration write of 32 modules against one, 2 ms simulator
//      latency (ratio <= 1.5);
//  (d) 32 reachable modules among 32 that never answer: time until all
//      reachable ones are Connected (< 2 s).
// Status reads are counted from the simulator's trace, not in the product.
// ZV_BENCH_POLL_SECONDS shortens the polling window of (a) (default 30);
// ZV_BENCH_PARTS picks parts (e.g. "cd"; default all).
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include <pthread.h>

#include "bench/benchcpu.h"
#include "bench/benchmemory.h"
#include "bench/benchmodsim.h"
#include "devops/hlbgmultitaskwait.h"
#include "devops/hlbgsingleshottask.h"
#include "devops/hlbgtasklauncher.h"
#include "devops/hldevicesmonitor.h"
#include "devops/hlerrorindication.h"
#include "devops/hlopprogressindication.h"
#include "devops/zvdevicepolltask.h"
#include "devops/zvdevicesconctrl.h"
#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hlconfigdevicestateref.h"
#include "modlink/zvdevicerefipaddr.h"
#include "xwmeas/zvmoduleinfo.h"
#include "xwmeas/zvmoduletypes.h"

namespace {

// Address groups of the one simulator: 127.0.<group + i/200>.<1 + i%200>.
constexpr int PollGroup = 1;     // (a): up to 256 modules
constexpr int ResetGroup = 10;   // (b): 1 module
constexpr int WriteGroup = 11;   // (c): 32 modules, 2 ms latency
constexpr int MixedGroup = 12;   // (d): 64 modules, every second one hangs
constexpr int PollSizes[] = {16, 64, 256};
constexpr int WriteModules = 32;
constexpr int WriteRounds = 5;
constexpr int MixedModules = 64;
constexpr int RestartPauseMs = 6000;

QString address(int group, int i)
{
    return QStringLiteral("127.0.%1.%2").arg(group + i / 200).arg(1 + i % 200);
}

QString module(int group, int i, const QString &options = {})
{
    return address(group, i) + QStringLiteral(":502,serial=B%1-%2").arg(group).arg(i)
           + (options.isEmpty() ? QString() : QLatin1Char(',') + options);
}

const char *verdict(bool pass)
{
    return pass ? "PASS" : "MISS";
}

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const size_t at = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return v[at];
}

double median(std::vector<double> v)
{
    return percentile(std::move(v), 0.5);
}

// Runs the event loop for `ms`.
void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Processor load of the machine (1-minute average), for the record.
QByteArray loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray("?");
}

// A document of IP-address entries and a connection controller over it.
struct Session
{
    std::unique_ptr<HLConfig> doc = std::make_unique<HLConfig>();
    std::unique_ptr<ZvDevicesConCtrl> ctrl = std::make_unique<ZvDevicesConCtrl>();
    int errors = 0;      // changes to Error
    int disconnects = 0; // changes to No Connection while open

    Session(int group, int count, int openTimeoutMs = ZvDevicePollTask::DefaultOpenTimeoutMs)
    {
        XwError err;
        const XwMeas::ZvModuleTypeInfo *tm62 = XwMeas::moduleTypeFor(2, 0, 3, 0);
        for (int i = 0; i < count; ++i)
            doc->devicesCtl()->addDevice(
                XwMeas::ZvDeviceRefIpAddr(XwMeas::ZvModuleInfo(tm62), QHostAddress(address(group, i))), err);
        if (err.isError())
            std::fprintf(stderr, "bench_devops: cannot build the document: %s\n", qPrintable(err.text()));
        ctrl->setReportResults(false);
        ctrl->setOpenTimeoutMs(openTimeoutMs);
        ctrl->setResetPauseMs(RestartPauseMs);
        ctrl->setDevicesCtl(doc->devicesCtl());
        QObject::connect(doc->devicesCtl(), &HLConfigDevicesCtl::deviceStateRefChanged, doc.get(),
                         [this](HLConfigDevice *device) {
                             const int state = conState(device);
                             if (state == HLConfigDeviceStateRef::Error)
                                 ++errors;
                             else if (state == HLConfigDeviceStateRef::NoConnection && ctrl->isActive())
                                 ++disconnects;
                         });
    }

    ~Session()
    {
        ctrl->allDevsCloseConnection();
        ctrl.reset();
        doc.reset();
    }

    QList<HLConfigDevice *> devices() const { return doc->devicesCtl()->allDevices(); }

    static int conState(const HLConfigDevice *device)
    {
        const QSharedPointer<HLConfigDeviceStateRef> state = device->stateRef();
        return state ? state->conState() : HLConfigDeviceStateRef::NoConnection;
    }

    int connected() const { return int(ctrl->connectedDevices().size()); }
};

// (a)
bool pollLoad(BenchModSim &sim, int n, int seconds)
{
    const qint64 rssBefore = BenchMemory::statusKiB("VmRSS");
    Session session(PollGroup, n);
    session.ctrl->openConnection(session.devices(), false);
    if (session.connected() != n) {
        std::printf("  N=%d: only %d of %d modules connected\n", n, session.connected(), n);
        return false;
    }
    // Let the opening settle before the window.
    spin(1000);
    const qint64 from = sim.traceOffset();
    const double cpuFrom = BenchCpu::processSeconds();
    QElapsedTimer wall;
    wall.start();
    spin(seconds * 1000);
    const double cpu = BenchCpu::processSeconds() - cpuFrom;
    const double elapsed = wall.nsecsElapsed() / 1e9;
    const qint64 to = sim.traceOffset();
    const qint64 rssAfter = BenchMemory::statusKiB("VmRSS");
    const qint64 threads = BenchMemory::statusKiB("Threads");
    const int errors = session.errors;
    const int disconnects = session.disconnects;

    const auto times = BenchModSim::timesByConnection(sim.traceBetween(from, to), "fc=4 addr=1023 count=118");
    std::vector<double> rates;
    std::vector<double> p95s;
    std::vector<double> allIntervals;
    for (auto it = times.cbegin(); it != times.cend(); ++it) {
        const std::vector<qint64> &t = it.value();
        // Reads per second between the first and the last read of the
        // window: a count over the window would be off by up to one read.
        if (t.size() >= 2)
            rates.push_back(1000.0 * double(t.size() - 1) / double(t.back() - t.front()));
        std::vector<double> intervals;
        for (size_t i = 1; i < t.size(); ++i)
            intervals.push_back(double(t[i] - t[i - 1]));
        allIntervals.insert(allIntervals.end(), intervals.begin(), intervals.end());
        p95s.push_back(percentile(intervals, 0.95));
    }
    const double share = 100.0 * cpu / elapsed;
    const double perModuleKiB = double(rssAfter - rssBefore) / n;
    const double rateMin = rates.empty() ? 0 : *std::min_element(rates.begin(), rates.end());
    const double rateMax = rates.empty() ? 0 : *std::max_element(rates.begin(), rates.end());
    const double rateMean = rates.empty() ? 0 : [&] {
        double s = 0;
        for (double r : rates)
            s += r;
        return s / double(rates.size());
    }();
    const double worstP95 = p95s.empty() ? -1 : *std::max_element(p95s.begin(), p95s.end());

    std::printf("  N=%d, %.1f s window, load average %s\n", n, elapsed, loadAverage().constData());
    std::printf("    processor: %.1f %% of one core%s\n", share,
                n == 256 ? qPrintable(QStringLiteral(" (goal < 25 %: %1)").arg(verdict(share < 25))) : "");
    std::printf("    resident memory: %.0f KiB per module (%lld -> %lld KiB) (goal < 1024 KiB: %s)\n", perModuleKiB,
                static_cast<long long>(rssBefore), static_cast<long long>(rssAfter), verdict(perModuleKiB < 1024));
    std::printf("    threads: %lld\n", static_cast<long long>(threads));
    const bool rateOk = times.size() == qsizetype(n) && rateMin >= 3.8 && rateMax <= 4.2;
    std::printf("    status reads: %.3f per second per module (min %.3f, max %.3f over %lld connections) "
                "(goal 4.0 +- 0.2: %s)\n",
                rateMean, rateMin, rateMax, static_cast<long long>(times.size()), verdict(rateOk));
    std::printf("    poll interval p95: worst module %.0f ms, median module %.0f ms, all intervals %.0f ms "
                "(goal <= 300 ms: %s)\n",
                worstP95, median(p95s), percentile(allIntervals, 0.95), verdict(worstP95 >= 0 && worstP95 <= 300));
    std::printf("    false errors: %d to Error, %d to No Connection (goal none: %s)\n", errors, disconnects,
                verdict(errors == 0 && disconnects == 0));
    return true;
}

// Notes the thread it ran in (when given where).
class ThreadProbe : public HLBgSingleShotTask
{
public:
    explicit ThreadProbe(pthread_t *out)
        : m_out(out)
    {
    }
    void run(XwError &) override
    {
        if (m_out)
            *m_out = pthread_self();
    }

private:
    pthread_t *m_out;
};

// The shared worker thread, found by running a probe in it.
pthread_t sharedWorker()
{
    pthread_t thread{};
    QEventLoop loop;
    auto *probe = new ThreadProbe(&thread);
    QObject::connect(probe, &HLBgTask::stopped, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    HLBgTaskLauncher::instance()->startTask(probe, false);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    return thread;
}

// (b)
void resetPause()
{
    Session session(ResetGroup, 1);
    session.ctrl->openConnection(session.devices(), false);
    if (session.connected() != 1) {
        std::printf("  the module did not connect\n");
        return;
    }
    const pthread_t worker = sharedWorker();
    const pthread_t gui = pthread_self();
    // Sampled from inside the operation's wait by the GUI thread's own
    // timers: from 1 s after the reset was asked for (the command is long
    // answered) to 5.5 s (the pause of 6 s still runs).
    double guiFrom = 0, workerFrom = 0, processFrom = 0;
    double guiUsed = -1, workerUsed = -1, processUsed = -1;
    double windowSeconds = 0;
    QElapsedTimer window;
    QTimer::singleShot(1000, [&] {
        guiFrom = BenchCpu::threadSeconds(gui);
        workerFrom = BenchCpu::threadSeconds(worker);
        processFrom = BenchCpu::processSeconds();
        window.start();
    });
    QTimer::singleShot(5500, [&] {
        guiUsed = BenchCpu::threadSeconds(gui) - guiFrom;
        workerUsed = BenchCpu::threadSeconds(worker) - workerFrom;
        processUsed = BenchCpu::processSeconds() - processFrom;
        windowSeconds = window.nsecsElapsed() / 1e9;
    });
    QElapsedTimer total;
    total.start();
    XwError err;
    session.ctrl->devsReset(session.devices(), err);
    const double seconds = window.isValid() && guiUsed >= 0 ? windowSeconds : 0;
    if (seconds <= 0) {
        std::printf("  the reset ended before the window (%lld ms): %s\n", static_cast<long long>(total.elapsed()),
                    qPrintable(err.text()));
        return;
    }
    const double guiShare = 100.0 * guiUsed / seconds;
    const double workerShare = 100.0 * workerUsed / seconds;
    std::printf("  reset with a %d ms restart pause took %lld ms (%s); window %.1f s, load average %s\n",
                RestartPauseMs,
                static_cast<long long>(total.elapsed()), err.isSuccess() ? "success" : qPrintable(err.text()),
                seconds, loadAverage().constData());
    std::printf("    GUI thread: %.2f %% of a core; shared worker: %.2f %%; together %.2f %% (goal < 2 %%: %s); "
                "whole process %.2f %%\n",
                guiShare, workerShare, guiShare + workerShare, verdict(guiShare + workerShare < 2),
                100.0 * processUsed / seconds);
}

// Wall time to start `count` tasks that do nothing, each in a thread of its
// own, from the shared worker thread the way an operation fans out, until
// the last has run: the fan-out's own cost, without any module.
double fanOutMs(int count)
{
    class FanOut : public HLBgSingleShotTask
    {
    public:
        explicit FanOut(int count)
            : m_count(count)
        {
        }
        void run(XwError &) override
        {
            HLBgMultiTaskWait wait;
            for (int i = 0; i < m_count; ++i) {
                auto *sub = new ThreadProbe(nullptr);
                wait.addTask(sub, QString::number(i));
                HLBgTaskLauncher::instance()->startTask(sub, true);
            }
            wait.wait();
        }

    private:
        int m_count;
    };
    QEventLoop loop;
    auto *task = new FanOut(count);
    QObject::connect(task, &HLBgTask::stopped, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    QElapsedTimer t;
    t.start();
    HLBgTaskLauncher::instance()->startTask(task, false);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return t.nsecsElapsed() / 1e6;
}

// Module traffic of a write, from the trace: the span from the first to the
// last command of any module, and the median span of one module's commands.
struct TrafficSpan
{
    double all = 0;
    double perModule = 0;
    double lastStart = 0; // the last module's first command after the first module's
};

TrafficSpan trafficSpan(const QList<QByteArray> &lines)
{
    const auto times = BenchModSim::timesByConnection(lines, " cmd=0x");
    qint64 first = -1, last = -1;
    qint64 lastStart = -1;
    std::vector<double> spans;
    for (auto it = times.cbegin(); it != times.cend(); ++it) {
        const std::vector<qint64> &t = it.value();
        first = first < 0 ? t.front() : std::min(first, t.front());
        last = std::max(last, t.back());
        lastStart = std::max(lastStart, t.front());
        spans.push_back(double(t.back() - t.front()));
    }
    return {double(last - first), median(spans), double(lastStart - first)};
}

// (c)
void writeScaling(BenchModSim &sim)
{
    Session session(WriteGroup, WriteModules);
    session.ctrl->openConnection(session.devices(), false);
    if (session.connected() != WriteModules) {
        std::printf("  only %d of %d modules connected\n", session.connected(), WriteModules);
        return;
    }
    const QList<HLConfigDevice *> all = session.devices();
    std::vector<double> oneSpan, manySpan, manyModuleSpan, manyLastStart;
    double manyCpu = 0, manySimCpu = 0, manyWall = 0;
    auto timedWrite = [&](const QList<HLConfigDevice *> &devs) {
        XwError err;
        QElapsedTimer t;
        const qint64 from = sim.traceOffset();
        const double cpuFrom = BenchCpu::processSeconds();
        const double simCpuFrom = sim.cpuSeconds();
        t.start();
        session.ctrl->devsWriteCfg(devs, err);
        const double ms = t.nsecsElapsed() / 1e6;
        if (devs.size() > 1) {
            manyCpu += BenchCpu::processSeconds() - cpuFrom;
            manySimCpu += sim.cpuSeconds() - simCpuFrom;
            manyWall += ms / 1e3;
        }
        // The simulator writes a line before it answers; give the file a moment.
        spin(50);
        const TrafficSpan span = trafficSpan(sim.traceBetween(from, sim.traceOffset()));
        if (devs.size() == 1) { // one module
            oneSpan.push_back(span.all);
        } else {
            manySpan.push_back(span.all);
            manyModuleSpan.push_back(span.perModule);
            manyLastStart.push_back(span.lastStart);
        }
        if (err.isError())
            std::printf("  write failed: %s\n", qPrintable(err.text()));
        return ms;
    };
    std::vector<double> one, many;
    for (int round = 0; round < WriteRounds; ++round) {
        one.push_back(timedWrite({all.first()}));
        many.push_back(timedWrite(all));
    }
    const double ratio = median(many) / median(one);
    std::printf("  write of 1 module: median %.0f ms (min %.0f); of %d modules: median %.0f ms (min %.0f); "
                "%d rounds, load average %s\n",
                median(one), *std::min_element(one.begin(), one.end()), WriteModules, median(many),
                *std::min_element(many.begin(), many.end()), WriteRounds, loadAverage().constData());
    std::printf("    ratio %d/1: %.2f (goal <= 1.5: %s)\n", WriteModules, ratio, verdict(ratio <= 1.5));
    std::printf("    module traffic (simulator trace, medians): 1 module %.0f ms; %d modules %.0f ms from the first "
                "command to the last, %.0f ms per module, the last module starting %.0f ms after the first\n",
                median(oneSpan), WriteModules, median(manySpan), median(manyModuleSpan), median(manyLastStart));
    std::vector<double> fanOut;
    for (int round = 0; round < WriteRounds; ++round)
        fanOut.push_back(fanOutMs(WriteModules));
    std::printf("    fan-out of %d tasks that do nothing: median %.1f ms\n", WriteModules, median(fanOut));
    std::printf("    processor time during the %d-module writes: this process %.0f %%, the simulator %.0f %% of one "
                "core\n",
                WriteModules, 100.0 * manyCpu / manyWall, 100.0 * manySimCpu / manyWall);
}

// (d)
void mixedOpen()
{
    Session session(MixedGroup, MixedModules);
    const QList<HLConfigDevice *> all = session.devices();
    QList<HLConfigDevice *> reachable;
    for (int i = 0; i < all.size(); i += 2)
        reachable.append(all.at(i));
    QElapsedTimer timer;
    qint64 allConnectedMs = -1;
    QObject::connect(session.doc->devicesCtl(), &HLConfigDevicesCtl::deviceStateRefChanged, session.doc.get(),
                     [&](HLConfigDevice *) {
                         if (allConnectedMs >= 0)
                             return;
                         for (const HLConfigDevice *device : std::as_const(reachable)) {
                             if (Session::conState(device) != HLConfigDeviceStateRef::Connected)
                                 return;
                         }
                         allConnectedMs = timer.elapsed();
                     });
    timer.start();
    session.ctrl->openConnection(all, false);
    const qint64 openReturned = timer.elapsed();
    int connected = 0;
    for (const HLConfigDevice *device : std::as_const(reachable))
        connected += Session::conState(device) == HLConfigDeviceStateRef::Connected ? 1 : 0;
    std::printf("  %d reachable modules among %d that never answer, load average %s\n", int(reachable.size()),
                int(all.size() - reachable.size()), loadAverage().constData());
    std::printf("    all reachable Connected after %lld ms (goal < 2000 ms: %s); %d of %d Connected when the "
                "open returned after %lld ms\n",
                static_cast<long long>(allConnectedMs), verdict(allConnectedMs >= 0 && allConnectedMs < 2000),
                connected, int(reachable.size()), static_cast<long long>(openReturned));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The monitor's diagnosis lines would drown the figures.
    QLoggingCategory::setFilterRules(QStringLiteral("zv.*.debug=false"));
    int seconds = qEnvironmentVariableIntValue("ZV_BENCH_POLL_SECONDS");
    if (seconds <= 0)
        seconds = 30;

    QStringList modules;
    for (int i = 0; i < PollSizes[std::size(PollSizes) - 1]; ++i)
        modules << module(PollGroup, i);
    modules << module(ResetGroup, 0);
    for (int i = 0; i < WriteModules; ++i)
        modules << module(WriteGroup, i, QStringLiteral("latency=2"));
    for (int i = 0; i < MixedModules; ++i)
        modules << module(MixedGroup, i, i % 2 ? QStringLiteral("hang") : QString());
    BenchModSim sim;
    const QString trace = QDir::temp().filePath(QStringLiteral("bench_devops_trace_%1.txt").arg(getpid()));
    if (!sim.start(modules, trace)) {
        std::fprintf(stderr, "bench_devops: cannot start zvmodsim with %lld modules (ZV_BIN_DIR? inside "
                             "scripts/netns-lo?)\n",
                     static_cast<long long>(modules.size()));
        return 1;
    }

    HLErrorIndication::instance();
    HLOpProgressIndication::instance();
    HLBgTaskLauncher::instance();
    HLDevicesMonitor::instance()->start();

    std::printf("bench_devops: one zvmodsim serving %lld modules; %d processors\n",
                static_cast<long long>(modules.size()), QThread::idealThreadCount());
    const QByteArray parts = qEnvironmentVariableIsSet("ZV_BENCH_PARTS") ? qgetenv("ZV_BENCH_PARTS") : "abcd";
    if (parts.contains('a')) {
        std::printf("(a) polling, %d s per size\n", seconds);
        for (int n : PollSizes) {
            if (!pollLoad(sim, n, seconds))
                break;
            std::fflush(stdout);
        }
    }
    if (parts.contains('b')) {
        std::printf("(b) waiting through a reset's restart pause\n");
        resetPause();
        std::fflush(stdout);
    }
    if (parts.contains('c')) {
        std::printf("(c) configuration write, %d modules against 1, 2 ms latency\n", WriteModules);
        writeScaling(sim);
        std::fflush(stdout);
    }
    if (parts.contains('d')) {
        std::printf("(d) opening with unreachable modules\n");
        mixedOpen();
        std::fflush(stdout);
    }

    HLBgTaskLauncher::instance()->stopAll();
    HLDevicesMonitor::instance()->stop();
    HLBgTaskLauncher::instance()->waitAll();
    sim.stop();
    QFile::remove(trace);
    return 0;
}
