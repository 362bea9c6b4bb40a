// Feeds arbitrary bytes through the firmware file parser in chunks of
// varying size. Input: one mode byte (bit 0 set: the metafile layer alone),
// two bytes that seed the chunk sizes, then the file.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "firmware/fwfileparser.h"
#include "firmware/fwmetaparser.h"
#include "firmware/fwsigningkey.h"

namespace {

const FwRsaPublicKey &key()
{
    static const FwRsaPublicKey k = FwSigningKey::builtIn();
    return k;
}

FwParserCallbacks callbacks()
{
    FwParserCallbacks cb;
    cb.publicKey = [](void *) { return &key(); };
    cb.deviceEntry = [](void *, const FirmwareInfo::Device &) { return true; };
    cb.auxName = [](void *, const QString &) { return true; };
    cb.fwType = [](void *, const QString &) { return true; };
    cb.version = [](void *, const QString &) { return true; };
    cb.dataContent = [](void *, const unsigned char *, size_t) { return true; };
    cb.dataSuffix = [](void *, const unsigned char *, size_t) { return true; };
    cb.encryptedPayload = [](void *, const unsigned char *, size_t) { return true; };
    cb.tag = [](void *, const unsigned char *, size_t) { return true; };
    return cb;
}

size_t nextChunk(uint32_t &state)
{
    state = state * 1103515245u + 12345u;
    const uint32_t r = state >> 16;
    // Mostly small chunks, now and then a full read buffer.
    return (r & 7) == 0 ? 4096 : 1 + (r % 97);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    const bool metaOnly = data[0] & 1;
    uint32_t state = uint32_t(data[1]) << 8 | data[2];
    data += 3;
    size -= 3;

    const FwParserCallbacks cb = callbacks();
    if (metaOnly) {
        FwMetaParser parser(&cb, nullptr);
        int rc = 0;
        for (size_t pos = 0; pos < size && rc == 0;) {
            const size_t n = std::min(nextChunk(state), size - pos);
            rc = parser.feed(data + pos, n);
            pos += n;
        }
        if (rc == 0)
            parser.finish();
        return 0;
    }

    FwFileParser parser(cb, nullptr);
    for (size_t pos = 0; pos < size && !parser.isStopped();) {
        const size_t n = std::min(nextChunk(state), size - pos);
        if (parser.feed(data + pos, n) < 0)
            break;
        pos += n;
    }
    return 0;
}
