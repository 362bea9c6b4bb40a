// Reads arbitrary bytes as a commissioning log. Every line must come back
// as a record or as a damaged line with a reason, in increasing line order;
// a record must survive its own line written and read again.
#include <QBuffer>
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "commlog/zvcommissioninglogreader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_commissioninglog";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char *>(data), int(size));
    if (!buffer.open(QIODevice::ReadOnly))
        std::abort();
    int last = 0;
    for (const ZvCommissioningLogEntry &entry : ZvCommissioningLogReader::read(buffer, {})) {
        if (entry.line <= last)
            std::abort();
        last = entry.line;
        if (entry.isDamaged()) {
            if (entry.reason.isEmpty() || entry.text.size() > ZvCommissioningLogReader::DamagedTextLength + 1)
                std::abort();
            continue;
        }
        const ZvCommissioningLogEntry again = ZvCommissioningLogReader::parseLine(entry.record.toLine(), 1);
        if (again.isDamaged() || again.record.toLine() != entry.record.toLine())
            std::abort();
    }
    return 0;
}
