// Times the "Channels" tab on a 200-module document (every module a fully
// configured TM-62), shown on the offscreen platform: the benchmarks in
// bench/ may not link the widgets. Prints the time to the first paint (the
// tab built, handed the document and the module filter, shown and painted
// once), the time of a module filter switch with the repaint that follows
// (all modules <-> one module, and one module to another; 20 each), and the
// peak memory above the loaded document. Beside the wall times it gives
// the processor time of the GUI thread, which a busy machine does not
// inflate.
//
//     zvtabbench        # goals: first paint < 300 ms, a switch < 100 ms, < 50 MiB
#include <QApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QSettings>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/benchcpu.h"
#include "bench/benchmemory.h"
#include "editors/zvacqchannelsconfigwidget.h"
#include "editors/zvdevicefilterselection.h"
#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigchannelsctl.h"
#include "hlconfig/hlconfigchannelsref.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "modlink/zvdevicerefipaddr.h"
#include "tests/modlink/zvconfigimagefixture.h"
#include "xwmeas/zvmoduleinfo.h"

namespace {

constexpr int Modules = 200;
constexpr int Switches = 20;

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
    return err.isError() ? QByteArray() : doc.saveToBytes();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double maximum(const std::vector<double> &v)
{
    return *std::max_element(v.begin(), v.end());
}

const char *verdict(bool met)
{
    return met ? "met" : "MISSED";
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The tab keeps its layout in the settings: a throwaway place, never the user's.
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());

    const QByteArray bytes = generateDocument();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    malloc_trim(0);
    HLConfig doc;
    XwError err;
    doc.loadFromBytes(bytes, err);
    const QList<HLConfigDevice *> devices = doc.devicesCtl()->allDevices();
    if (err.isError() || devices.size() != Modules) {
        std::fprintf(stderr, "cannot load the document: %s\n", qPrintable(err.text()));
        return 1;
    }
    const qsizetype channels = doc.channelsCtl()->allChannelsRef()->channels().size();

    // The main window's module filter and a window of its size around the tab.
    ZvDeviceFilterSelection selection;
    QWidget window;
    window.resize(1280, 800);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    // Qt's own first-use costs (style, fonts) are not the tab's.
    window.grab();
    const qint64 loadedKiB = BenchMemory::statusKiB("VmRSS");
    BenchMemory::resetPeak();

    QElapsedTimer t;
    t.start();
    auto *tab = new ZvAcqChannelsConfigWidget;
    layout->addWidget(tab);
    tab->setConfig(&doc, &selection);
    window.show();
    window.grab();
    const double firstPaintMs = t.nsecsElapsed() / 1e6;

    std::vector<double> allAndOne, oneToOne, cpuMs;
    const auto switchTo = [&](HLConfigDevice *device, std::vector<double> *times) {
        const double cpu = BenchCpu::threadSeconds(pthread_self());
        QElapsedTimer s;
        s.start();
        selection.setDevice(device);
        window.grab();
        if (times) {
            times->push_back(s.nsecsElapsed() / 1e6);
            cpuMs.push_back((BenchCpu::threadSeconds(pthread_self()) - cpu) * 1e3);
        }
    };
    for (int i = 0; i < Switches; ++i)
        switchTo(i % 2 ? nullptr : devices.at(i * 7 % Modules), &allAndOne);
    switchTo(devices.first(), nullptr);
    for (int i = 1; i <= Switches; ++i)
        switchTo(devices.at(i * 13 % Modules), &oneToOne);
    const qint64 peakKiB = BenchMemory::statusKiB("VmHWM");
    const double aboveMiB = (peakKiB - loadedKiB) / 1024.0;
    const double worstSwitch = std::max(maximum(allAndOne), maximum(oneToOne));

    std::printf("document: %d modules, %lld channels\n", Modules, static_cast<long long>(channels));
    std::printf("Channels tab, first paint with all modules: %.1f ms (goal < 300 ms: %s)\n", firstPaintMs,
                verdict(firstPaintMs < 300));
    std::printf("module filter switch with repaint, all modules <-> one module: median %.1f ms, max %.1f ms\n",
                median(allAndOne), maximum(allAndOne));
    std::printf("module filter switch with repaint, one module -> another: median %.1f ms, max %.1f ms\n",
                median(oneToOne), maximum(oneToOne));
    std::printf("slowest switch: %.1f ms (goal < 100 ms: %s); processor time of a switch: median %.1f ms, max %.1f ms\n",
                worstSwitch, verdict(worstSwitch < 100), median(cpuMs), maximum(cpuMs));
    std::printf("peak memory above the loaded document: %.1f MiB (goal < 50 MiB: %s)\n", aboveMiB,
                verdict(aboveMiB < 50));
    delete tab;
    return 0;
}
