// Configuration transfer against the module simulator over loopback:
// transactions of a verified write and of a read against the protocol's
// minimum, wall time against three round-trip bounds (see below), and 32
// modules written in parallel with 2 ms latency against one module alone.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "modlink/zvbytes.h"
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

    // Bounds, measured right beside each transfer on the same connection;
    // the figures are medians of the per-round ratios, so that a shared
    // machine disturbs one round rather than the result.
    //
    // The classic bound is the minimum number of transactions times the
    // median of single one-register reads. Where the two ends run on
    // different processors the round trip is skewed (most are quick, a few
    // wait for a sleeping processor to wake), and a transfer, being a sum,
    // pays the mean, not the median. A run of as many one-register reads,
    // timed as a whole, pays the same as a transfer would if the protocol
    // cost nothing beyond its transaction count: that ratio is the honest
    // one. The last bound uses runs of commands of the same kinds as the
    // transfer's (a short request with the full answer window; a full write
    // block), so that what remains is the time spent between transactions.
    auto timed = [](auto &&call) {
        QElapsedTimer t;
        t.start();
        call();
        return t.nsecsElapsed() / 1e6;
    };
    auto singleRoundTrip = [&] {
        std::vector<double> rtts;
        for (int i = 0; i < 31; ++i) {
            quint16 reg;
            XwError e;
            rtts.push_back(timed([&] { link.readInputRegisters(ZvProto::ErrorRegister, 1, &reg, e); }));
        }
        return median(rtts);
    };
    // Per transaction, in a run of n one-register reads.
    auto readRun = [&](int n, XwError &e) {
        quint16 reg;
        return timed([&] {
                   for (int i = 0; i < n; ++i)
                       link.readInputRegisters(ZvProto::ErrorRegister, 1, &reg, e);
               })
            / n;
    };
    QByteArray readBlockRequest;
    ZvBytes::putU32(readBlockRequest, 0);
    ZvBytes::putU32(readBlockRequest, ZvProto::ReadBlockSize);
    // Per transaction, in a run of n commands with a short request.
    auto commandRun = [&](int n, XwError &e) {
        QByteArray answer;
        return timed([&] {
                   for (int i = 0; i < n; ++i)
                       link.execCommand(ZvProto::ConfigRead, readBlockRequest, answer, e);
               })
            / n;
    };
    // Per transaction, in a run of n full write blocks of a write that is
    // then left unfinished (the next write start abandons it, as on a module).
    auto blockRun = [&](int n, XwError &e) {
        QByteArray answer;
        link.execCommand(ZvProto::ConfigWriteStart, {}, answer, e);
        if (e.isError() || answer.size() < 2)
            return -1.0;
        std::vector<QByteArray> blocks;
        for (int i = 0; i < n; ++i) {
            QByteArray block;
            ZvBytes::putU16(block, ZvBytes::u16(answer, 0));
            ZvBytes::putU16(block, 0);
            ZvBytes::putU32(block, quint32(i * ZvProto::WriteBlockSize));
            block.append(QByteArray(ZvProto::WriteBlockSize, char(i)));
            blocks.push_back(block);
        }
        return timed([&] {
                   for (const QByteArray &block : blocks)
                       link.execCommand(ZvProto::ConfigWriteBlock, block, answer, e);
               })
            / n;
    };

    const int writeBlocks = ceilDiv(imageSize, ZvProto::WriteBlockSize);
    const int readBlocks = ceilDiv(imageSize, ZvProto::ReadBlockSize);
    const int minVerified = minWrite + minRead;
    // Every transaction but the full blocks has a short request and the
    // full answer window.
    const int shortCommands = minVerified - writeBlocks;

    XwError err;
    timedWrite(link, img, err); // warm-up
    struct Round
    {
        double single, perRead, perCommand, perBlock;
    };
    auto measureRound = [&](XwError &e) {
        return Round{singleRoundTrip(), readRun(minVerified, e), commandRun(shortCommands, e),
                     blockRun(writeBlocks, e)};
    };
    std::vector<double> singles, perReads, perCommands, perBlocks, writes, reads, writeOnly;
    std::vector<double> writeRatios, readRatios, writeRunRatios, readRunRatios;
    std::vector<double> writeKindRatios, writeOnlyKindRatios, readKindRatios;
    quint64 writeTx = 0, readTx = 0;
    for (int i = 0; i < 40 && err.isSuccess(); ++i) {
        const Round before = measureRound(err);
        quint64 b = link.transactionCount();
        const double w = timedWrite(link, img, err);
        writeTx = link.transactionCount() - b;
        const double wo = timed([&] { link.writeConfigImage(img, err); });
        QByteArray back;
        b = link.transactionCount();
        const double r = timed([&] { link.readConfigImage(back, err); });
        readTx = link.transactionCount() - b;
        const Round after = measureRound(err);
        const double single = (before.single + after.single) / 2;
        const double perRead = (before.perRead + after.perRead) / 2;
        const double perCommand = (before.perCommand + after.perCommand) / 2;
        const double perBlock = (before.perBlock + after.perBlock) / 2;
        singles.push_back(single);
        perReads.push_back(perRead);
        perCommands.push_back(perCommand);
        perBlocks.push_back(perBlock);
        writes.push_back(w);
        writeOnly.push_back(wo);
        reads.push_back(r);
        writeRatios.push_back(w / (minVerified * single));
        readRatios.push_back(r / (minRead * single));
        writeRunRatios.push_back(w / (minVerified * perRead));
        readRunRatios.push_back(r / (minRead * perRead));
        writeKindRatios.push_back(w / (shortCommands * perCommand + writeBlocks * perBlock));
        writeOnlyKindRatios.push_back(wo / ((minWrite - writeBlocks) * perCommand + writeBlocks * perBlock));
        readKindRatios.push_back(r / (minRead * perCommand));
    }
    if (err.isError()) {
        std::fprintf(stderr, "bench_modlink: %s\n", qPrintable(err.text()));
        return 1;
    }
    std::printf("image: %d bytes (a full TM-62 configuration, encoded): %d write blocks, %d read blocks\n", imageSize,
                writeBlocks, readBlocks);
    std::printf("write with verification: %llu transactions (minimum %d), %.2f ms; write alone %.2f ms\n",
                (unsigned long long)writeTx, minVerified, median(writes), median(writeOnly));
    std::printf("read: %llu transactions (minimum %d), %.2f ms\n", (unsigned long long)readTx, minRead,
                median(reads));
    std::printf("round trip of a one-register read: %.3f ms single (median), %.3f ms per read in a run of %d\n",
                median(singles), median(perReads), minVerified);
    std::printf("round trip per command in a run: %.3f ms with a short request, %.3f ms with a full write block\n",
                median(perCommands), median(perBlocks));
    std::printf("ratio to minimum x single one-register round trip: write with verification %.3f, read %.3f\n",
                median(writeRatios), median(readRatios));
    std::printf("ratio to a run of as many one-register reads: write with verification %.3f, read %.3f "
                "(target <= 1.15)\n",
                median(writeRunRatios), median(readRunRatios));
    std::printf("ratio to runs of commands of the same kinds: write with verification %.3f, write alone %.3f, "
                "read %.3f\n",
                median(writeKindRatios), median(writeOnlyKindRatios), median(readKindRatios));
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
