// Parses a 64 MiB signed firmware file and compares the time with
// sha256sum of the same file (goal: ratio >= 0.8), and reports the peak
// memory of the parse above the process's idle size (goal: < 16 MiB).
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

#include <sys/resource.h>

#include "bench/benchmemory.h"
#include "firmware/firmwarefileparser.h"
#include "tests/firmware/fwtestbuilder.h"

using namespace BenchMemory;
using namespace FwTest;

namespace {

constexpr qint64 FileSize = 64 * 1024 * 1024;

qint64 cpuMicros(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    // Sums user and system time into microseconds: for example, 2 s 300000 µs of user time and 0 s
    // 100000 µs of system time give 2400000.
    return qint64(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000 + usage.ru_utime.tv_usec
           + usage.ru_stime.tv_usec;
}

// Writes the signed file piece by piece, as a signing tool would stream it.
bool writeFirmware(const QString &path, EVP_PKEY *key)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray options = sampleOptions();
    const QByteArray literalHead = QByteArray("b\x07" "fw.meta", 9) + QByteArray(4, '\0');
    // Fill the file up to FileSize with the data block.
    const qint64 fixed = 15 + 5 + literalHead.size() + 16 + options.size() + 8 + 16 + 32 + 8 + 300;
    // literalHead is 13 bytes, so the fixed sum is 413 plus options.size(), and the data block
    // takes all the rest of FileSize.
    const quint32 dataSize = quint32(FileSize - fixed);
    // This must equal the total of the bytes passed to content below, so that the length written
    // in the header matches what follows it.
    const quint32 metaSize = quint32(16 + options.size() + 8 + 16 + dataSize + 32 + 8);

    QByteArray onePass = QByteArray("\x03\x00\x08\x01", 4) + QByteArray(8, '\x42') + char(1);
    out.write(packet(4, onePass));
    const quint32 literalSize = quint32(literalHead.size()) + metaSize;
    // One header byte is followed by the four-byte length, most significant byte first.
    QByteArray hdr(1, char(0x80 | (11 << 2) | 2));
    hdr += char(literalSize >> 24);
    hdr += char(literalSize >> 16);
    hdr += char(literalSize >> 8);
    hdr += char(literalSize);
    out.write(hdr + literalHead);

    QCryptographicHash signatureHash(QCryptographicHash::Sha256);
    QCryptographicHash dataHash(QCryptographicHash::Sha256);
    // Every byte that goes through content is both written and fed to the signature hash, so these
    // bytes are exactly what the signature covers.
    auto content = [&](const QByteArray &bytes) {
        signatureHash.addData(bytes);
        out.write(bytes);
    };
    content(metaHeader() + options);
    const quint32 blockSize = 16 + dataSize + 32;
    content(le16(Data) + le16(0) + le32(blockSize) + le16(16) + char(1) + char(1) + le32(16 + dataSize) + le16(32)
            + le16(0) + le32(dataSize));
    QByteArray piece(1 << 20, '\0');
    // n is set at the top of each pass and subtracted after it, so the last chunk is the short
    // remainder.
    for (quint32 left = dataSize, n = 0; left > 0; left -= n) {
        n = qMin<quint32>(left, quint32(piece.size()));
        for (int i = 0; i < int(n); i += 64)
            piece[i] = char(left + i);
        const QByteArray chunk = piece.left(int(n));
        dataHash.addData(chunk);
        content(chunk);
    }
    // The data digest follows the data inside the signed content.
    content(dataHash.result() + endRecord());

    QByteArray head = QByteArray("\x04\x00\x01\x08\x00\x06\x05\x02\x60\x00\x00\x01", 12);
    // The head and then the trailer are hashed after all the content, and the trailer's last byte
    // is the head's length (12); the digest depends on this order.
    signatureHash.addData(head);
    QByteArray trailer("\x04\xff\x00\x00\x00", 5);
    trailer += char(head.size());
    signatureHash.addData(trailer);
    const QByteArray digest = signatureHash.result();
    QByteArray sig = head + QByteArray("\x00\x00", 2) + digest.left(2)
                     + mpi(rsaRaw(key, pkcs1Encoding(EVP_PKEY_get_size(key), Sha256, digest, true)));
    out.write(packet(2, sig));
    // Success needs a good flush and a file within 1 KiB of FileSize.
    return out.flush() && out.size() > FileSize - 1024;
}

QByteArray publicPem(EVP_PKEY *key)
{
    // BIO_get_mem_data points into the BIO's own buffer, so the bytes are copied into the
    // QByteArray before BIO_free.
    BIO *bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, key);
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    const QByteArray pem(data, int(size));
    BIO_free(bio);
    return pem;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    EVP_PKEY *key = EVP_RSA_gen(2048);
    const QString path = dir.filePath(QStringLiteral("bench.zfw"));
    // If the directory, the key or the file fails, the program exits with 1 before anything is
    // timed.
    if (!dir.isValid() || !key || !writeFirmware(path, key)) {
        std::fprintf(stderr, "bench_firmware_parse: cannot write the firmware file\n");
        return 1;
    }
    const FwRsaPublicKey publicKey = FwRsaPublicKey::fromPem(publicPem(key));
    // The key is freed once the public key has been taken from its PEM, since only the public key
    // is used after this.
    EVP_PKEY_free(key);

    // Once to warm the page cache and check that the file is good.
    XwError err;
    FirmwareInfo info;
    parseFirmwareFile(path, publicKey, err, info);
    if (err.isError()) {
        std::fprintf(stderr, "bench_firmware_parse: %s\n", qPrintable(err.text()));
        return 1;
    }

    // Parse and sha256sum take turns, so that a busy machine slows both
    // alike; the best run of each counts. CPU times are reported as well.
    const int runs = 7;
    // The idle size is read before the peak is reset, so peak minus idle is the growth during the
    // parse runs; sha256sum runs as a separate process and does not add to this process's VmHWM.
    const qint64 idle = statusKiB("VmRSS");
    resetPeak();
    qint64 parseNs = -1, shaNs = -1, parseCpuUs = -1, shaCpuUs = -1;
    for (int i = 0; i < runs; ++i) {
        const qint64 cpu0 = cpuMicros(RUSAGE_SELF);
        QElapsedTimer t;
        t.start();
        XwError e;
        FirmwareInfo inf;
        parseFirmwareFile(path, publicKey, e, inf);
        const qint64 ns = t.nsecsElapsed();
        const qint64 cpu = cpuMicros(RUSAGE_SELF) - cpu0;
        // The first run sets each value, and later runs keep the minimum.
        parseNs = parseNs < 0 ? ns : qMin(parseNs, ns);
        parseCpuUs = parseCpuUs < 0 ? cpu : qMin(parseCpuUs, cpu);

        QProcess sha;
        sha.setStandardOutputFile(QProcess::nullDevice());
        // RUSAGE_CHILDREN counts only children that have been waited for, so the difference taken
        // after waitForFinished is the time of this sha256sum.
        const qint64 childCpu0 = cpuMicros(RUSAGE_CHILDREN);
        t.restart();
        sha.start(QStringLiteral("sha256sum"), {path});
        // A timeout of 60 s or a nonzero exit stops the benchmark.
        if (!sha.waitForFinished(60000) || sha.exitCode() != 0) {
            std::fprintf(stderr, "bench_firmware_parse: sha256sum failed\n");
            return 1;
        }
        const qint64 shaRun = t.nsecsElapsed();
        const qint64 childCpu = cpuMicros(RUSAGE_CHILDREN) - childCpu0;
        shaNs = shaNs < 0 ? shaRun : qMin(shaNs, shaRun);
        shaCpuUs = shaCpuUs < 0 ? childCpu : qMin(shaCpuUs, childCpu);
    }
    const qint64 peak = statusKiB("VmHWM");

    const double mib = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
    std::printf("file: %.1f MiB, best of %d runs\n", mib, runs);
    std::printf("parse:     %.1f ms  (%.0f MiB/s)\n", parseNs / 1e6, mib / (parseNs / 1e9));
    std::printf("sha256sum: %.1f ms  (%.0f MiB/s)\n", shaNs / 1e6, mib / (shaNs / 1e9));
    // Time ratio sha/parse is a throughput ratio: sha 100 ms against parse 125 ms gives 0.80,
    // which meets the goal.
    std::printf("throughput ratio parse/sha256sum: %.2f (goal >= 0.8); by CPU time %.2f (%.0f ms / %.0f ms)\n",
                double(shaNs) / double(parseNs), double(shaCpuUs) / double(parseCpuUs), shaCpuUs / 1e3,
                parseCpuUs / 1e3);
    std::printf("peak memory above idle: %.2f MiB (idle %.1f MiB, peak %.1f MiB; goal < 16 MiB)\n",
                (peak - idle) / 1024.0, idle / 1024.0, peak / 1024.0);
    return 0;
}
