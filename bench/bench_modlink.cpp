// Configuration transfer against the module simulator over loopback:
// transactions of a verified write and of a read against the protocol's
// minimum, wall time against the round-trip bound, and 32 modules written
// in parallel with 2 ms latency against one module alone.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <algorithm>
#include <numeric>
#include <cstdio>
#include <memory>
#include <vector>

#include "modlink/zvconfigimage.h"
#include "modlink/zvlinkkeys.h"
#include "modlink/zvmodbusconnection.h"
#include "modlink/zvproto.h"
#include "tests/modlink/zvconfigimagefixture.h"

namespace {

// A full TM-62 configuration, encoded: every channel enabled with several
// measurement groups, 16 events with schemes, both relays and the input used,
// everything named.
QByteArray image()
{
    const auto config = ZvImageFixture::full(ZvImageFixture::tm62());
    QByteArray bytes;
    XwError err;
    encodeConfigImage(*config, bytes, err);
    return bytes;
}

int ceilDiv(int a, int b)
{
    return (a + b - 1) / b;
}

// Starts zvmodsim with `modules`; fills the ports from its "listening" lines.
bool startSim(QProcess &process, const QStringList &modules, std::vector<quint16> &ports)
{
    QStringList args;
    for (const QString &m : modules)
        args << QStringLiteral("--module") << m;
    process.start(QProcessEnvironment::systemEnvironment().value(QStringLiteral("ZV_BIN_DIR"))
                      + QStringLiteral("/zvmodsim"),
                  args);
    if (!process.waitForStarted(5000))
        return false;
    QByteArray buffer;
    while (process.waitForReadyRead(5000)) {
        buffer += process.readAllStandardOutput();
        for (const QByteArray &line : buffer.split('\n')) {
            if (line.startsWith("listening "))
                ports.push_back(quint16(line.mid(line.indexOf(':') + 1).split(' ').first().toUInt()));
            if (line == "ready")
                return ports.size() == size_t(modules.size());
        }
        ports.clear();
    }
    return false;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

bool open(ZvModbusConnection &link, quint16 port)
{
    XwError err;
    link.open({QStringLiteral("127.0.0.1"), port, 3000}, err);
    return err.isSuccess();
}

// Wall time of one verified write, in ms.
double timedWrite(ZvModbusConnection &link, const QByteArray &img, XwError &err)
{
    QElapsedTimer timer;
    timer.start();
    link.writeConfigImageVerified(img, err);
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QByteArray img = image();
    const int imageSize = int(img.size());
    const int minWrite = 1 + ceilDiv(imageSize, ZvProto::WriteBlockSize) + 1 + 2;
    const int minRead = 1 + ceilDiv(imageSize, ZvProto::ReadBlockSize);

    // One module, no added latency.
    QProcess sim;
    std::vector<quint16> ports;
    if (!startSim(sim, {QStringLiteral("127.0.0.1:0")}, ports)) {
        std::fprintf(stderr, "bench_modlink: cannot start zvmodsim (ZV_BIN_DIR?)\n");
        return 1;
    }
    ZvModbusConnection link(ZvLinkKeys::defaults());
    if (!open(link, ports[0]))
        return 1;

    // The machine may be shared: measure the round trip right beside each
    // transfer and take the median of the per-round ratios.
    std::vector<double> allRtts;
    auto roundTrip = [&link, &allRtts] {
        std::vector<double> rtts;
        for (int i = 0; i < 31; ++i) {
            quint16 reg;
            XwError e;
            QElapsedTimer t;
            t.start();
            link.readInputRegisters(ZvProto::ErrorRegister, 1, &reg, e);
            rtts.push_back(t.nsecsElapsed() / 1e6);
        }
        allRtts.insert(allRtts.end(), rtts.begin(), rtts.end());
        return median(rtts);
    };

    XwError err;
    timedWrite(link, img, err); // warm-up
    std::vector<double> rtts, writes, reads, writeRatios, readRatios;
    quint64 writeTx = 0, readTx = 0;
    for (int i = 0; i < 40 && err.isSuccess(); ++i) {
        const double rttBefore = roundTrip();
        quint64 b = link.transactionCount();
        const double w = timedWrite(link, img, err);
        writeTx = link.transactionCount() - b;
        QByteArray back;
        b = link.transactionCount();
        QElapsedTimer t;
        t.start();
        link.readConfigImage(back, err);
        const double r = t.nsecsElapsed() / 1e6;
        readTx = link.transactionCount() - b;
        const double rtt = (rttBefore + roundTrip()) / 2;
        rtts.push_back(rtt);
        writes.push_back(w);
        reads.push_back(r);
        writeRatios.push_back(w / ((minWrite + minRead) * rtt));
        readRatios.push_back(r / (minRead * rtt));
    }
    if (err.isError()) {
        std::fprintf(stderr, "bench_modlink: %s\n", qPrintable(err.text()));
        return 1;
    }
    std::printf("image: %d bytes (a full TM-62 configuration, encoded)\n", imageSize);
    std::printf("round trip (one-register read, median): %.3f ms\n", median(rtts));
    std::printf("write with verification: %llu transactions (minimum %d), %.2f ms, ratio to bound %.3f\n",
                (unsigned long long)writeTx, minWrite + minRead, median(writes), median(writeRatios));
    std::printf("read: %llu transactions (minimum %d), %.2f ms, ratio to bound %.3f\n",
                (unsigned long long)readTx, minRead, median(reads), median(readRatios));
    // On a loaded machine a wall time sums every preemption while the bound
    // takes the median round trip; the mean-based ratio puts both on the
    // same footing.
    const double meanRtt = std::accumulate(allRtts.begin(), allRtts.end(), 0.0) / allRtts.size();
    const double meanWrite = std::accumulate(writes.begin(), writes.end(), 0.0) / writes.size();
    const double meanRead = std::accumulate(reads.begin(), reads.end(), 0.0) / reads.size();
    std::printf("mean-based ratios: write %.3f, read %.3f (mean round trip %.3f ms)\n",
                meanWrite / ((minWrite + minRead) * meanRtt), meanRead / (minRead * meanRtt), meanRtt);
    QFile loadavg(QStringLiteral("/proc/loadavg"));
    if (loadavg.open(QIODevice::ReadOnly))
        std::printf("load average: %s", loadavg.readAll().constData());
    sim.kill();
    sim.waitForFinished();

    // 32 modules, 2 ms per transaction, one connection and thread each.
    constexpr int Modules = 32;
    QStringList specs;
    for (int i = 0; i < Modules; ++i)
        specs << QStringLiteral("127.0.0.1:0,latency=2,serial=P%1").arg(i);
    QProcess many;
    ports.clear();
    if (!startSim(many, specs, ports))
        return 1;
    std::vector<std::unique_ptr<ZvModbusConnection>> links;
    for (int i = 0; i < Modules; ++i) {
        links.push_back(std::make_unique<ZvModbusConnection>(ZvLinkKeys::defaults()));
        if (!open(*links.back(), ports[size_t(i)]))
            return 1;
    }
    std::vector<double> alone;
    for (int i = 0; i < 5; ++i)
        alone.push_back(timedWrite(*links[0], img, err));
    std::vector<double> together;
    for (int round = 0; round < 5; ++round) {
        std::vector<XwError> errors(Modules);
        std::vector<QThread *> threads;
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < Modules; ++i) {
            threads.push_back(QThread::create([&, i] { links[size_t(i)]->writeConfigImageVerified(img, errors[size_t(i)]); }));
            threads.back()->start();
        }
        for (QThread *thread : threads) {
            thread->wait();
            delete thread;
        }
        together.push_back(t.nsecsElapsed() / 1e6);
        for (const XwError &e : errors)
            err += e;
    }
    many.kill();
    many.waitForFinished();
    if (err.isError()) {
        std::fprintf(stderr, "bench_modlink: %s\n", qPrintable(err.text()));
        return 1;
    }
    std::printf("one module alone, 2 ms latency: %.1f ms\n", median(alone));
    std::printf("%d modules in parallel, 2 ms latency: %.1f ms, ratio to one module %.3f\n", Modules,
                median(together), median(together) / median(alone));
    return 0;
}
