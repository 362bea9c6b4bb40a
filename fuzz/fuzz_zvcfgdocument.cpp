// Loads arbitrary bytes as a configuration file. Whatever the load makes of
// them (an error included), the document it leaves must save, load back
// without an error and save to the same bytes; removing every device must
// leave it empty.
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigchannelsctl.h"
#include "hlconfig/hlconfigdevicesctl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_zvcfgdocument";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    {
        HLConfig doc;
        XwError err;
        doc.loadFromBytes(QByteArray(reinterpret_cast<const char *>(data), int(size)), err);
        const QByteArray first = doc.saveToBytes();

        HLConfig again;
        XwError againErr;
        again.loadFromBytes(first, againErr);
        if (againErr.isError() || again.saveToBytes() != first)
            std::abort();

        doc.clear();
        if (!doc.devicesCtl()->allDevices().isEmpty() || !doc.channelsCtl()->channels().isEmpty())
            std::abort();
    }
    // Without an event loop deferred deletions need a typed call, which
    // leaves their spent entries queued; the untyped call clears them, or
    // the queue would grow with every input.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents();
    return 0;
}
