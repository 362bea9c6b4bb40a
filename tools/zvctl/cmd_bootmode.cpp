/*
 * Defines the zvctl boot-mode command through a file-scope instance. run parses the target and
 * connection options, opens a module operation, sends the boot-mode request over its link,
 * finishes the operation and prints {"ok": true}. One error object passes through every step, and
 * the command fails with it if any step set an error.
 */
#include <QJsonObject>

#include "modlink/zvproto.h"
#include "tools/zvctl/zvctlcommand.h"
#include "tools/zvctl/zvctlmoduleoperation.h"
#include "tools/zvctl/zvctltarget.h"

namespace {

class BootModeCommand : public ZvctlCommand
{
public:
    BootModeCommand()
        : ZvctlCommand(QStringLiteral("boot-mode"), QStringLiteral("boot-mode TARGET [--timeout MS]"),
                       QStringLiteral("Switch the module to its boot loader for a firmware update."))
    {
    }

    int run(const QStringList &arguments) override
    {
        QCommandLineParser parser;
        ZvConnectionParams params;
        // A non-negative code means parsing already decided the exit (help or a usage error); a
        // negative one means go on.
        if (const int code = ZvctlTarget::parse(parser, arguments, params); code >= 0)
            return code;
        XwError err;
        ZvctlModuleOperation operation(ZvCommissioningRecord::bootMode(), params, err);
        operation.link().requestBootMode(ZvProto::BootModeRequest, err);
        // Called with the same error even when the request failed, before the error is checked.
        operation.finish(err);
        if (err.isError())
            return fail(err);
        return printJson(QJsonObject{{QStringLiteral("ok"), true}});
    }
};

BootModeCommand command;

} // namespace
