/*
 * Reads a firmware file in fixed-size chunks into a push parser. The parser's callbacks collect
 * the metafile's options into a Collector, which is passed as the parser's user pointer and also
 * lends it the signing key. The caller's FirmwareInfo is written only after the whole file has
 * been read, the last chunk answered Done and the signature verified, so any failure leaves it
 * untouched. The key-less overload loads the configured key and takes the same path.
 */
#include "firmware/firmwarefileparser.h"

#include <QFile>

#include "firmware/firmwareversion.h"
#include "firmware/fwerrors.h"
#include "firmware/fwfileparser.h"
#include "firmware/fwsigningkey.h"

namespace {

constexpr qint64 ChunkSize = 4096;

// User data of the callbacks: key points at the caller's key, which outlives the parser, and info
// grows as option records arrive.
struct Collector
{
    const FwRsaPublicKey *key;
    FirmwareInfo info;
};

// Each callback casts the user pointer back to the Collector and answers true, so no option record
// makes the parser fail with a user process error.
FwParserCallbacks collectorCallbacks()
{
    FwParserCallbacks cb;
    cb.publicKey = [](void *user) { return static_cast<Collector *>(user)->key; };
    cb.deviceEntry = [](void *user, const FirmwareInfo::Device &device) {
        static_cast<Collector *>(user)->info.devices.append(device);
        return true;
    };
    cb.auxName = [](void *user, const QString &name) {
        static_cast<Collector *>(user)->info.auxNames.append(name);
        return true;
    };
    cb.fwType = [](void *user, const QString &name) {
        static_cast<Collector *>(user)->info.fwTypes.append(name);
        return true;
    };
    cb.version = [](void *user, const QString &text) {
        FirmwareInfo &info = static_cast<Collector *>(user)->info;
        info.versionText = text;
        info.version = parseVersion(text);
        return true;
    };
    return cb;
}

} // namespace

void parseFirmwareFile(const QString &path, XwError &err, FirmwareInfo &info)
{
    if (err.isError())
        return;
    // When loading sets err, the overload below returns at once.
    const FwRsaPublicKey key = FwSigningKey::load(err);
    parseFirmwareFile(path, key, err, info);
}

void parseFirmwareFile(const QString &path, const FwRsaPublicKey &key, XwError &err, FirmwareInfo &info)
{
    if (err.isError())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        err = FwErrors::cannotOpen(path);
        return;
    }

    Collector collector{&key, {}};
    FwFileParser parser(collectorCallbacks(), &collector);
    char chunk[ChunkSize];
    int answer = FwFileParser::MoreData;
    // Stays false for an empty file, whose first read returns 0.
    bool answeredDone = false;
    // Reading goes on to the end of the file: a packet boundary that falls
    // on a chunk boundary says nothing about the packets after it.
    while (!parser.isStopped()) {
        const qint64 n = file.read(chunk, ChunkSize);
        if (n < 0) {
            err = FwErrors::readError();
            return;
        }
        if (n == 0)
            break;
        answer = parser.feed(chunk, size_t(n));
        if (answer < 0) {
            err = FwErrors::parseError(answer);
            return;
        }
        // Only the last fed chunk's answer counts: a Done from an earlier chunk is overwritten by
        // a later MoreData.
        answeredDone = answer == FwFileParser::Done;
    }
    if (!answeredDone) {
        err = FwErrors::noValidEnd();
        return;
    }
    // Reaching a packet boundary is not enough; the signature must also have verified.
    if (!parser.signatureVerified()) {
        err = FwErrors::noValidSignature();
        return;
    }
    info = collector.info;
}
