// zvctl read-config TARGET [-o FILE]: the module's stored configuration as
// JSON; a module that stores none gives its type's default configuration.
#include <QJsonObject>

#include "modlink/zvconfigimage.h"
#include "modlink/zverrors.h"
#include "xwmeas/zvmoduleconfig.h"
#include "xwmeas/zvmoduletypeinfo.h"
#include "tools/zvctl/zvctlcommand.h"
#include "tools/zvctl/zvctlmoduleoperation.h"
#include "tools/zvctl/zvctltarget.h"

namespace {

// Reads a module's configuration image, parses it against the module's reported type and prints or
// writes it as JSON. The read is recorded through ZvctlModuleOperation.
class ReadConfigCommand : public ZvctlCommand
{
public:
    ReadConfigCommand()
        : ZvctlCommand(QStringLiteral("read-config"), QStringLiteral("read-config TARGET [-o FILE] [--timeout MS]"),
                       QStringLiteral("Read the module's configuration as JSON."))
    {
    }

    int run(const QStringList &arguments) override
    {
        QCommandLineParser parser;
        const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                        QStringLiteral("Write the JSON to FILE."), QStringLiteral("FILE"));
        parser.addOption(output);
        ZvConnectionParams params;
        if (const int code = ZvctlTarget::parse(parser, arguments, params); code >= 0)
            return code;
        XwError err;
        // The operation opens the link for a read record. finish must be called with the final
        // error whatever happens.
        ZvctlModuleOperation operation(ZvCommissioningRecord::read(), params, err);
        QByteArray image;
        operation.link().readConfigImage(image, err);
        // Only NoValidConfig of the protocol error type is cleared. The same code with another
        // error type stays an error.
        if (err.code() == XwMeas::ZvErrors::NoValidConfig && err.type() == XwMeas::ZvErrors::protocolType())
            err = XwError(); // nothing stored: the defaults
        XwMeas::ZvModuleConfig config;
        // The image is handed to the operation on success, and also when an error still left some
        // bytes, so a partial image reaches the operation too.
        if (err.isSuccess() || !image.isEmpty())
            operation.setImage(image);
        // After a cleared NoValidConfig the image may be empty. setModuleInfo first gives config
        // the type's defaults, and parsing then works on top of them.
        if (err.isSuccess()) {
            config.setModuleInfo(operation.info()->moduleType());
            parseConfigImage(image, config, err);
        }
        // finish runs before fail and after parsing, so the operation is closed with the final
        // error, parse errors included.
        operation.finish(err);
        if (err.isError())
            return fail(err);
        return writeJson(config.toJson(), parser.value(output));
    }
};

ReadConfigCommand command;

} // namespace
