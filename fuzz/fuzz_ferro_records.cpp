// Feeds arbitrary bytes as the boot utility's output: cut into chunks (the
// first byte sets the chunk size), read into lines, each parsed as a record
// and turned into a stage, a progress value and an error. Aborts when a
// line or the held-back output exceeds its bound or a progress value leaves
// 0..100, so that the fuzzer reports the input.
#include <cstddef>
#include <cstdint>

#include "firmware/qferroerror.h"
#include "firmware/qferrolinereader.h"
#include "firmware/qferrooutrecord.h"
#include "firmware/qferrostage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const qsizetype chunk = qsizetype(data[0]) * 37 + 1;
    const QByteArray output(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    QFerroLineReader reader;
    int progress = 0;
    const auto onLine = [&progress](const QByteArray &bytes) {
        if (bytes.size() > QFerroLineReader::MaxLineBytes)
            __builtin_trap();
        const QFerroOutRecord record = QFerroOutRecord::parse(QString::fromUtf8(bytes).trimmed());
        (void)QFerroStage::displayText(record.stage);
        progress = QFerroStage::progressAfter(record, progress);
        if (progress < 0 || progress > 100)
            __builtin_trap();
        const XwError err = QFerroError::fromRecord(record);
        if (record.event == QLatin1String("error") && err.isSuccess())
            __builtin_trap(); // an error record is never a success
    };
    for (qsizetype at = 0; at < output.size(); at += chunk) {
        reader.feed(output.mid(at, chunk), onLine);
        if (reader.pendingSize() > QFerroLineReader::MaxLineBytes)
            __builtin_trap();
    }
    reader.finish(onLine);
    return 0;
}
