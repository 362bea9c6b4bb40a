// Loads and saves a generated 200-module configuration document (every
// module a fully configured TM-62: measurements, events with schemes, relays
// driven by events) and reports load and save times, the load time as a
// ratio to a bare JSON parse of the same bytes (goal <= 10), and the peak
// memory of a load (goal < 200 MiB).
#include <QCoreApplication>
#include <QElapsedTimer>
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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray bytes = generateDocument();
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

        BenchMemory::resetPeak();
        HLConfig doc;
        XwError err;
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

    const double ratio = median(load) / median(parse);
    std::printf("document: %d modules, %.1f MiB of JSON\n", Modules, bytes.size() / 1048576.0);
    std::printf("load: %.1f ms (median of %d)\n", median(load), Runs);
    std::printf("save: %.1f ms\n", median(save));
    std::printf("bare JSON parse: %.1f ms\n", median(parse));
    std::printf("load / parse ratio: %.2f (goal <= 10)\n", ratio);
    std::printf("peak memory of a load: %.1f MiB above the process at rest (%.1f MiB, holding the file's bytes); "
                "process peak %.1f MiB (goal < 200 MiB)\n",
                (peakKiB - idleKiB) / 1024.0, idleKiB / 1024.0, peakKiB / 1024.0);
    return 0;
}
