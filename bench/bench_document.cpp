// Loads and saves a generated 200-module configuration document (every
// module a fully configured TM-62: measurements, events with schemes, relays
// driven by events) and reports load and save times, the load time as a
// ratio to a bare JSON parse of the same bytes (goal <= 10), and the peak
// memory of a load (goal < 200 MiB).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QHostAddress>
#include <QJsonDocument>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/benchmemory.h"
#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "modlink/zvdevicerefipaddr.h"
#include "tests/modlink/zvconfigimagefixture.h"
#include "xwmeas/zvmoduleinfo.h"

namespace {

constexpr int Modules = 200;
constexpr int Runs = 5;

QByteArray generateDocument()
{
    const QJsonObject moduleConfig = ZvImageFixture::full(ZvImageFixture::tm62())->toJson();
    HLConfig doc;
    XwError err;
    for (int i = 0; i < Modules; ++i) {
        const XwMeas::ZvDeviceRefIpAddr ref(XwMeas::ZvModuleInfo(ZvImageFixture::tm62()),
                                            QHostAddress(QStringLiteral("10.1.%1.%2").arg(i / 200).arg(i % 200 + 1)));
        if (HLConfigDevice *d = doc.devicesCtl()->addDevice(ref, err))
            d->deviceConfig()->loadConfig(moduleConfig);
    }
    if (err.isError()) {
        std::fprintf(stderr, "cannot build the document: %s\n", qPrintable(err.text()));
        return {};
    }
    return doc.saveToBytes();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Measures load and save of the document in `path`, in a process that
// holds nothing else, so that its peak is the document's.
int measure(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = file.readAll();
    file.close();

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
        BenchMemory::resetPeak();
        HLConfig doc;
        XwError err;
        QElapsedTimer t;
        t.start();
        doc.loadFromBytes(bytes, err);
        load.push_back(t.nsecsElapsed() / 1e6);
        peakKiB = std::max(peakKiB, BenchMemory::statusKiB("VmHWM"));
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
    std::printf("load / parse ratio: %.2f (goal <= 10)\n", median(load) / median(parse));
    std::printf("peak memory: %.1f MiB for the process loading the document (%.1f MiB before the load, with the "
                "file's bytes read; goal < 200 MiB)\n",
                peakKiB / 1024.0, idleKiB / 1024.0);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--measure"))
        return measure(args.at(2));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("generated.zvcfg"));
    {
        const QByteArray bytes = generateDocument();
        QFile file(path);
        if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
    }
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(app.applicationFilePath(), {QStringLiteral("--measure"), path});
    if (!child.waitForFinished(-1))
        return 1;
    return child.exitCode();
}
