// Loads and saves a generated 200-module configuration document (every
// module a fully configured TM-62: measurements, events with schemes, relays
// driven by events) and reports load and save times, the load time as a
// ratio to a bare JSON parse of the same bytes (goal <= 2), save against
// load (goal: no slower) and the peak memory of a load (goal < 120 MiB).
// Then loads documents of 200, 1000 and 4000 modules in their default
// configuration, into a new document and again into the loaded one, and
// reports how load time and memory grow with the number of devices: the
// 1000 -> 4000 load time ratio (goal <= 4.5, that is linear within noise)
// and the heap kept per device.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QJsonDocument>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/benchdocument.h"
#include "bench/benchmemory.h"
#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevicesctl.h"

namespace {

constexpr int Modules = 200;
constexpr int Runs = 5;
constexpr int ScaleRuns = 3;
const int ScaleSizes[] = {200, 1000, 4000};

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Bytes the heap has handed out and not taken back.
qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

// Measures load and save of the document in `path`, in a process that
// holds nothing else, so that its peak is the document's.
int measure(const QString &path)
{
    const QByteArray bytes = readFile(path);
    if (bytes.isEmpty())
        return 1;

    std::vector<double> parse, load, save;
    qint64 peakKiB = 0;
    const qint64 idleKiB = BenchMemory::statusKiB("VmRSS");
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer t;
        t.start();
        const QJsonDocument json = QJsonDocument::fromJson(bytes);
        parse.push_back(t.nsecsElapsed() / 1e6);
        if (!json.isObject())
            return 1;
    }
    for (int run = 0; run < Runs; ++run) {
        // Objects removed during the last run go, as the event loop would
        // have deleted them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BenchMemory::resetPeak();
        HLConfig doc;
        XwError err;
        QElapsedTimer t;
        t.start();
        doc.loadFromBytes(bytes, err);
        load.push_back(t.nsecsElapsed() / 1e6);
        // Later runs reuse the heap the earlier ones left, fragmented; the
        // first shows what loading the document takes.
        if (run == 0)
            peakKiB = BenchMemory::statusKiB("VmHWM");
        if (err.isError() || doc.devicesCtl()->allDevices().size() != Modules) {
            std::fprintf(stderr, "load failed: %s\n", qPrintable(err.text()));
            return 1;
        }

        t.start();
        const QByteArray again = doc.saveToBytes();
        save.push_back(t.nsecsElapsed() / 1e6);
        if (again != bytes) {
            std::fprintf(stderr, "save after load differs from the loaded bytes\n");
            return 1;
        }
    }

    std::printf("document: %d modules, %.1f MiB of JSON\n", Modules, bytes.size() / 1048576.0);
    std::printf("load: %.1f ms (median of %d)\n", median(load), Runs);
    std::printf("save: %.1f ms\n", median(save));
    std::printf("bare JSON parse: %.1f ms\n", median(parse));
    std::printf("load / parse ratio: %.2f (goal <= 2)\n", median(load) / median(parse));
    std::printf("save / load ratio: %.2f (goal <= 1)\n", median(save) / median(load));
    std::printf("peak memory: %.1f MiB for the process loading the document (%.1f MiB before the load, with the "
                "file's bytes read; goal < 120 MiB)\n",
                peakKiB / 1024.0, idleKiB / 1024.0);
    return 0;
}

// Loads the document in `path` a few times, each time into a new document
// and then once more into the loaded one, which clears it first. Prints the
// median times of both in ms and the heap the loaded document keeps, in
// bytes, on one line.
int measureScale(const QString &path, int devices)
{
    const QByteArray bytes = readFile(path);
    if (bytes.isEmpty())
        return 1;
    std::vector<double> load, reload;
    qint64 kept = 0;
    for (int run = 0; run < ScaleRuns; ++run) {
        const qint64 before = heapInUse();
        {
            HLConfig doc;
            for (std::vector<double> *times : {&load, &reload}) {
                XwError err;
                QElapsedTimer t;
                t.start();
                doc.loadFromBytes(bytes, err);
                times->push_back(t.nsecsElapsed() / 1e6);
                if (err.isError() || doc.devicesCtl()->allDevices().size() != devices) {
                    std::fprintf(stderr, "load failed: %s\n", qPrintable(err.text()));
                    return 1;
                }
                if (times == &load)
                    kept = heapInUse() - before;
                // Removed devices are deleted from the event loop.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::printf("%f %f %lld\n", median(load), median(reload), static_cast<long long>(kept));
    return 0;
}

// Runs this program on `args` in a fresh process; its output, or empty on failure.
QByteArray runChild(const QStringList &args, bool forward)
{
    QProcess child;
    child.setProcessChannelMode(forward ? QProcess::ForwardedChannels : QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), args);
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return {};
    return forward ? QByteArray("ok") : child.readAllStandardOutput();
}

int scaling(const QTemporaryDir &dir)
{
    std::printf("\nscaling: TM-62 modules in their default configuration (median of %d loads each)\n", ScaleRuns);
    std::vector<double> loadMs;
    for (const int devices : ScaleSizes) {
        const QString path = dir.filePath(QStringLiteral("scale%1.zvcfg").arg(devices));
        if (!writeFile(path, BenchDocument::generate(devices, false)))
            return 1;
        const QList<QByteArray> figures =
            runChild({QStringLiteral("--measure-scale"), path, QString::number(devices)}, false).simplified().split(' ');
        if (figures.size() != 3)
            return 1;
        const double ms = figures.at(0).toDouble();
        const double reloadMs = figures.at(1).toDouble();
        const double perDevice = figures.at(2).toDouble() / devices;
        loadMs.push_back(ms);
        std::printf("%5d devices: load %8.1f ms (%6.1f us per device), again over it %8.1f ms; %7.0f bytes of heap "
                    "per device\n",
                    devices, ms, ms * 1000.0 / devices, reloadMs, perDevice);
    }
    const auto at = [&](int devices) {
        const auto it = std::find(std::begin(ScaleSizes), std::end(ScaleSizes), devices);
        return loadMs.at(std::size_t(it - std::begin(ScaleSizes)));
    };
    std::printf("load time ratio 1000 -> 4000 devices: %.2f (goal <= 4.5)\n", at(4000) / at(1000));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--measure"))
        return measure(args.at(2));
    if (args.size() == 4 && args.at(1) == QLatin1String("--measure-scale"))
        return measureScale(args.at(2), args.at(3).toInt());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("generated.zvcfg"));
    if (!writeFile(path, BenchDocument::generate(Modules, true)))
        return 1;
    if (runChild({QStringLiteral("--measure"), path}, true).isEmpty())
        return 1;
    std::fflush(stdout);
    return scaling(dir);
}
