// Loads arbitrary JSON as a module configuration. Input: one byte choosing
// the module type (its index in the registry, or the unknown type), then the
// JSON text. A configuration read from a file must survive being saved and
// read again unchanged, and so must its deep copy.
#include <QCoreApplication>
#include <QJsonDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "xwmeas/zvmoduleconfig.h"
#include "xwmeas/zvmoduletypes.h"

namespace {

QByteArray saved(const XwMeas::ZvModuleConfig &config)
{
    return QJsonDocument(config.toJson()).toJson(QJsonDocument::Compact);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_zvmoduleconfig";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    if (size < 1)
        return 0;
    const QList<const XwMeas::ZvModuleTypeInfo *> &types = XwMeas::ZvModuleTypes::all();
    const XwMeas::ZvModuleTypeInfo *type = data[0] < types.size() ? types.at(data[0]) : XwMeas::ZvModuleTypes::unknown();
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char *>(data + 1), int(size - 1)));
    if (!doc.isObject())
        return 0;

    {
        XwMeas::ZvModuleConfig config;
        config.setModuleInfo(type);
        config.loadConfig(doc.object());
        const QByteArray first = saved(config);

        XwMeas::ZvModuleConfig again;
        again.setModuleInfo(type);
        again.loadConfig(QJsonDocument::fromJson(first).object());
        if (saved(again) != first)
            std::abort();

        std::unique_ptr<XwMeas::ZvModuleConfig> copy(config.clone());
        if (saved(*copy) != first)
            std::abort();
    }
    // Without an event loop deferred deletions need a typed call, which
    // leaves their spent entries queued; the untyped call clears them, or
    // the queue would grow with every input.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents();
    return 0;
}
