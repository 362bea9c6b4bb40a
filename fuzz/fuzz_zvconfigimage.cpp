// Feeds arbitrary bytes to the configuration image parser. Input: one byte
// choosing the module type, then the image. Whatever parses must also
// encode again, and what is encoded must parse: the target aborts when
// either fails, so that the fuzzer reports the input.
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
    const auto *type = types.at(data[0] % types.size());
    {
        XwMeas::ZvModuleConfig config;
        config.setModuleInfo(type);
        XwError err;
        parseConfigImage(QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)), config, err);
        // A configuration the parser gave up on half way is encoded too, for
        // the encoder's sake, but only a whole one promises anything.
        QByteArray image;
        XwError encodeErr;
        encodeConfigImage(config, image, encodeErr);
        if (err.isSuccess()) {
            if (encodeErr.isError())
                __builtin_trap(); // parsed, yet cannot be written back
            XwMeas::ZvModuleConfig again;
            again.setModuleInfo(type);
            XwError againErr;
            parseConfigImage(image, again, againErr);
            if (againErr.isError())
                __builtin_trap(); // the encoder wrote what the parser refuses
        }
    }
    // Without an event loop deferred deletions need a typed call, which
    // leaves their spent entries queued; the untyped call clears them, or
    // the queue would grow with every input.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents();
    return 0;
}
