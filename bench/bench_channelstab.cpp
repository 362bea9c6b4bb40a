// The channel lists behind the "Channels" tab on a 200-module document
// (every module a fully configured TM-62). The tab's tables are widgets
// and their models paint with Qt Gui, which no benchmark may link; this
// program measures the part below them that grows with the document: the
// live lists of acquisition channels of one module or of all modules, one
// per table, as the module filter switches. The tab itself, with its first
// paint and its switches, is measured by tools/zvtabbench.
//
// Reports: building the three lists over the loaded document, the time of
// a module filter switch (all modules <-> one module, and one module to
// another; 20 each), and the memory the lists take above the loaded
// document.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/benchmemory.h"
#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigchannelfilterzvacq.h"
#include "hlconfig/hlconfigchannelsctl.h"
#include "hlconfig/hlconfigchannelsfilter.h"
#include "hlconfig/hlconfigchannelsrefdynamiclist.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicechannel.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "modlink/zvdevicerefipaddr.h"
#include "tests/modlink/zvconfigimagefixture.h"
#include "xwmeas/zvmoduleinfo.h"

namespace {

constexpr int Modules = 200;
constexpr int Switches = 20;
constexpr int Tables = 3;

// The channels of one module, or of all while none is chosen (the module
// filter of the tables, which lives with the widgets).
class ModuleFilter : public HLConfigChannelsFilter
{
public:
    bool accept(const HLConfigChannel *channel) const override
    {
        const auto *deviceChannel = qobject_cast<const HLConfigDeviceChannel *>(channel);
        return deviceChannel && (!m_device || deviceChannel->device() == m_device);
    }
    void select(HLConfigDevice *device)
    {
        m_device = device;
        setModified();
    }

private:
    HLConfigDevice *m_device = nullptr;
};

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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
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
    const qint64 loadedKiB = BenchMemory::statusKiB("VmRSS");
    BenchMemory::resetPeak();

    QElapsedTimer t;
    t.start();
    std::vector<std::unique_ptr<HLConfigChannelsRefDynamicList>> lists;
    std::vector<ModuleFilter *> filters;
    for (int i = 0; i < Tables; ++i) {
        auto *filter = new ModuleFilter;
        lists.push_back(std::make_unique<HLConfigChannelsRefDynamicList>(
            doc.channelsCtl()->allChannelsRef(), QList<HLConfigChannelsFilter *>{new HLConfigChannelFilterZvAcq, filter}));
        filters.push_back(filter);
    }
    const double buildMs = t.nsecsElapsed() / 1e6;
    const qsizetype rows = lists.front()->channels().size();

    const auto switchTo = [&](HLConfigDevice *device) {
        QElapsedTimer s;
        s.start();
        for (ModuleFilter *filter : filters)
            filter->select(device);
        return s.nsecsElapsed() / 1e6;
    };
    std::vector<double> allAndOne, oneToOne;
    for (int i = 0; i < Switches; ++i)
        allAndOne.push_back(switchTo(i % 2 ? nullptr : devices.at(i * 7 % Modules)));
    switchTo(devices.first());
    for (int i = 1; i <= Switches; ++i)
        oneToOne.push_back(switchTo(devices.at(i * 13 % Modules)));
    const qint64 peakKiB = BenchMemory::statusKiB("VmHWM");
    if (lists.front()->channels().size() != 4) {
        std::fprintf(stderr, "a module's list holds %lld channels, not 4\n",
                     static_cast<long long>(lists.front()->channels().size()));
        return 1;
    }

    std::printf("document: %d modules, %lld channels, %lld acquisition channels listed for all modules\n", Modules,
                static_cast<long long>(channels), static_cast<long long>(rows));
    std::printf("building the %d lists: %.2f ms\n", Tables, buildMs);
    std::printf("module filter switch, all modules <-> one module: median %.2f ms, max %.2f ms (%d switches)\n",
                median(allAndOne), *std::max_element(allAndOne.begin(), allAndOne.end()), Switches);
    std::printf("module filter switch, one module -> another: median %.2f ms, max %.2f ms (%d switches)\n",
                median(oneToOne), *std::max_element(oneToOne.begin(), oneToOne.end()), Switches);
    std::printf("peak memory above the loaded document: %.1f MiB\n", (peakKiB - loadedKiB) / 1024.0);
    return 0;
}
