// Feeds arbitrary bytes to the configuration image parser. Input: one byte
// choosing the module type, then the image. Whatever parses must also
// encode again.
#include <QCoreApplication>
#include <QEvent>

#include <cstddef>
#include <cstdint>

#include "modlink/zvconfigimage.h"
#include "xwmeas/zvmoduleconfig.h"
#include "xwmeas/zvmoduletypes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_zvconfigimage";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv); // for the deferred deletion of removed items
    if (size < 1)
        return 0;
    const auto &types = XwMeas::ZvModuleTypes::all();
    {
        XwMeas::ZvModuleConfig config;
        config.setModuleInfo(types.at(data[0] % types.size()));
        XwError err;
        parseConfigImage(QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)), config, err);
        QByteArray image;
        XwError encodeErr;
        encodeConfigImage(config, image, encodeErr);
    }
    // Without an event loop deferred deletions need a typed call, which
    // leaves their spent entries queued; the untyped call clears them, or
    // the queue would grow with every input.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents();
    return 0;
}
