// Times the Events tab's scheme editor on one event whose logic scheme has
// 500 elements (a NOT over a balanced tree of AND and OR gates whose leaves
// are measurement conditions), shown on the offscreen platform: the
// benchmarks in bench/ may not link the widgets. Prints the time to draw
// the scheme (every element built and laid out, then the view painted), to
// paint the whole scene, and of a layout alone, each with the processor
// time of the GUI thread, which a busy machine does not inflate; the memory
// the drawing takes; and whether repeated layouts and redraws make the
// process grow.
//
//     zvschemebench                    # goal: built, laid out and painted < 200 ms
//     zvschemebench --screenshot F.png [ru] # the Events tab with a small scheme, for a look
#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHostAddress>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QVBoxLayout>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/benchcpu.h"
#include "bench/benchmemory.h"
#include "editors/zvdevicefilterbox.h"
#include "editors/zveventconfiglogicalschemeview.h"
#include "editors/zveventsconfigwidget.h"
#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigchannelzvacq.h"
#include "hlconfig/hlconfigchannelzvevent.h"
#include "hlconfig/hlconfigchannelzveventsctl.h"
#include "hlconfig/hlconfigchannelzvmeas.h"
#include "hlconfig/hlconfigchannelzvrefmeas.h"
#include "hlconfig/hlconfigchannelzvrefsctl.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "hlconfig/hlconfigdevicezv.h"
#include "modlink/zvdevicerefipaddr.h"
#include "xwmeas/deviceconfig.h"
#include "xwmeas/zvconfig.h"
#include "xwmeas/zvconfigrefmeas.h"
#include "xwmeas/zveventconfig.h"
#include "xwmeas/zveventsconfig.h"
#include "xwmeas/zvlogicelementconfigmeascond.h"
#include "xwmeas/zvlogicelementtype.h"
#include "xwmeas/zvlogicscheme.h"
#include "xwmeas/zvmeascondtype.h"
#include "xwmeas/zvmoduleinfo.h"
#include "xwmeas/zvmoduletypes.h"

namespace {

constexpr int Elements = 500;
constexpr int Runs = 10;
constexpr int Layouts = 200;

using Types = XwMeas::ZvLogicElementTypes;

HLConfigDevice *addModule(HLConfig &doc, const QString &ip)
{
    XwError err;
    const XwMeas::ZvDeviceRefIpAddr ref{XwMeas::ZvModuleInfo(XwMeas::moduleTypeFor(2, 0, 3, 0)), QHostAddress(ip)};
    return doc.devicesCtl()->addDevice(ref, err);
}

HLConfigChannelZvMeas *measurement(HLConfigDevice *device, int i)
{
    QList<HLConfigChannelZvMeas *> all;
    for (HLConfigChannelZvAcq *acq : device->zvObject()->acqChannels())
        all += acq->measChannels();
    return all.at(i % all.size());
}

void bindCondition(HLConfigDevice *device, XwMeas::ZvLogicElementConfig *element, int i)
{
    auto *cond = qobject_cast<XwMeas::ZvLogicElementConfigMeasCond *>(element);
    auto *ref = qobject_cast<HLConfigChannelZvRefMeas *>(device->zvObject()->refsCtl()->refFor(cond->measRef()));
    ref->bindTo(measurement(device, i));
    cond->setCondType(XwMeas::ZvMeasCondTypes::list().at(i % XwMeas::ZvMeasCondTypes::list().size()));
}

// `count` elements: a NOT at the base over a balanced tree of gates, filled
// breadth first, whose open inputs then take measurement conditions.
void buildScheme(HLConfigDevice *device, XwMeas::ZvLogicScheme *scheme, int count)
{
    struct Slot
    {
        XwMeas::ZvLogicElementConfig *parent;
        int input;
    };
    QList<Slot> open{{scheme->insertAtBase(Types::notElement()), 0}};
    int made = 1;
    // Each gate closes one slot and opens two; the leaves close the rest.
    const int gates = (count - 1) / 2;
    for (int g = 0; g < gates; ++g, ++made) {
        const Slot slot = open.takeFirst();
        XwMeas::ZvLogicElementConfig *gate =
            scheme->insertAtInput(slot.parent, slot.input, g % 2 ? Types::orElement() : Types::andElement());
        open.append({gate, 0});
        open.append({gate, 1});
    }
    for (int leaf = 0; made < count && !open.isEmpty(); ++leaf, ++made) {
        const Slot slot = open.takeFirst();
        bindCondition(device, scheme->insertAtInput(slot.parent, slot.input, Types::measCond()), leaf);
    }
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

// The whole scene, scaled into a picture: every element is painted.
QImage paintScene(QGraphicsScene *scene)
{
    QImage image(1600, 1600, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene->render(&painter, QRectF(image.rect()), scene->sceneRect(), Qt::KeepAspectRatio);
    return image;
}

qint64 residentKiB()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    malloc_trim(0);
    return BenchMemory::statusKiB("VmRSS");
}

// The program's catalogues for `language` from the translations beside it.
void loadTranslations(const QString &language, QObject *owner)
{
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
    for (const char *domain : {"qt", "xwmeas", "xwmeashl", "zvconfigurator"}) {
        auto *translator = new QTranslator(owner);
        if (translator->load(QStringLiteral("%1_%2").arg(QLatin1String(domain), language), dir))
            QCoreApplication::installTranslator(translator);
    }
}

int screenshot(const QString &path)
{
    HLConfig doc;
    HLConfigDevice *device = addModule(doc, QStringLiteral("10.0.0.1"));
    XwMeas::ZvEventConfig *event = device->deviceConfig()->zvConfig()->events()->addEvent();
    event->setCustomName(QStringLiteral("Pump trip"));
    XwMeas::ZvLogicScheme *scheme = event->scheme();
    XwMeas::ZvLogicElementConfig *gate = scheme->insertAtBase(Types::andElement());
    bindCondition(device, scheme->insertAtInput(gate, 0, Types::measCond()), 0);
    XwMeas::ZvLogicElementConfig *either = scheme->insertAtInput(gate, 1, Types::orElement());
    // A condition whose measurement is not chosen yet, and an open input: both red.
    auto *unbound = qobject_cast<XwMeas::ZvLogicElementConfigMeasCond *>(
        scheme->insertAtInput(either, 0, Types::measCond()));
    unbound->measRef()->setValid(false);
    scheme->insertAtInput(either, 1, Types::notElement());

    QWidget window;
    window.resize(1150, 560);
    auto *layout = new QVBoxLayout(&window);
    auto *box = new ZvDeviceFilterBox;
    box->setDevicesCtl(doc.devicesCtl());
    layout->addWidget(box);
    auto *tab = new ZvEventsConfigWidget;
    layout->addWidget(tab);
    tab->setConfig(&doc, box->selection());
    window.show();
    tab->setFocus();
    QCoreApplication::processEvents();
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The widgets keep their layout in the settings: a throwaway place, never the user's.
    QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args.at(1) == QLatin1String("--screenshot")) {
        if (args.size() > 3)
            loadTranslations(args.at(3), &app);
        return screenshot(args.at(2));
    }

    HLConfig doc;
    HLConfigDevice *device = addModule(doc, QStringLiteral("10.0.0.1"));
    XwMeas::ZvEventConfig *event = device->deviceConfig()->zvConfig()->events()->addEvent();
    buildScheme(device, event->scheme(), Elements);
    const qsizetype elements = event->scheme()->elements().size();
    HLConfigChannelZvEvent *channel = device->zvObject()->eventsCtl()->channels().value(0);
    if (!channel || elements != Elements) {
        std::fprintf(stderr, "cannot build the scheme (%lld elements)\n", static_cast<long long>(elements));
        return 1;
    }

    QWidget window;
    window.resize(1280, 800);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *view = new ZvEventConfigLogicalSchemeView;
    layout->addWidget(view);
    window.show();
    // Qt's own first-use costs (style, fonts, glyph caches) are not the
    // editor's, nor is the allocator settling: rounds before anything is
    // measured (the process settles about 0.5 MiB above its first round).
    for (int warmUp = 0; warmUp < Runs; ++warmUp) {
        view->setEvent(channel);
        window.grab();
        paintScene(view->scene());
        view->setEvent(nullptr);
    }
    const qint64 emptyKiB = residentKiB();

    // Drawn: the scheme built and laid out, then the view painted as the
    // person sees it. The whole scene painted (every box, scaled) besides.
    std::vector<double> drawMs, drawCpuMs, shownMs, shownCpuMs, sceneMs, sceneCpuMs;
    qint64 drawnKiB = 0;
    for (int run = 0; run < Runs; ++run) {
        view->setEvent(nullptr);
        const qint64 before = residentKiB();
        const double cpu = BenchCpu::threadSeconds(pthread_self());
        QElapsedTimer t;
        t.start();
        view->setEvent(channel);
        drawMs.push_back(t.nsecsElapsed() / 1e6);
        drawCpuMs.push_back((BenchCpu::threadSeconds(pthread_self()) - cpu) * 1e3);
        window.grab();
        shownMs.push_back(t.nsecsElapsed() / 1e6);
        shownCpuMs.push_back((BenchCpu::threadSeconds(pthread_self()) - cpu) * 1e3);
        const double sceneCpu = BenchCpu::threadSeconds(pthread_self());
        QElapsedTimer s;
        s.start();
        paintScene(view->scene());
        sceneMs.push_back(s.nsecsElapsed() / 1e6);
        sceneCpuMs.push_back((BenchCpu::threadSeconds(pthread_self()) - sceneCpu) * 1e3);
        drawnKiB = residentKiB() - before;
    }
    const qsizetype items = view->scene()->items().size();

    std::vector<double> layoutMs;
    const qint64 beforeLayouts = residentKiB();
    for (int i = 0; i < Layouts; ++i) {
        QElapsedTimer t;
        t.start();
        view->layoutScheme();
        layoutMs.push_back(t.nsecsElapsed() / 1e6);
    }
    const qint64 layoutGrowth = residentKiB() - beforeLayouts;
    view->setEvent(nullptr);
    const qint64 redrawGrowth = residentKiB() - emptyKiB;

    std::printf("scheme: %d elements (%lld scene items)\n", Elements, static_cast<long long>(items));
    std::printf("built and laid out: median %.1f ms, max %.1f ms (processor time: median %.1f ms)\n",
                median(drawMs), maximum(drawMs), median(drawCpuMs));
    std::printf("built, laid out and the view painted: median %.1f ms, max %.1f ms (processor time: median %.1f ms; "
                "goal < 200 ms: %s)\n",
                median(shownMs), maximum(shownMs), median(shownCpuMs), verdict(median(shownMs) < 200));
    std::printf("whole scene painted (all %d boxes, scaled): median %.1f ms, max %.1f ms (processor time: median "
                "%.1f ms)\n",
                Elements, median(sceneMs), maximum(sceneMs), median(sceneCpuMs));
    std::printf("layout alone: median %.2f ms, max %.2f ms\n", median(layoutMs), maximum(layoutMs));
    std::printf("memory of the drawn scheme: %.1f MiB\n", drawnKiB / 1024.0);
    std::printf("growth after %d more layouts: %lld KiB; after %d more draws and clears: %lld KiB (goal: none: %s)\n",
                Layouts, static_cast<long long>(layoutGrowth), Runs, static_cast<long long>(redrawGrowth),
                verdict(layoutGrowth <= 64 && redrawGrowth <= 256));
    return 0;
}
