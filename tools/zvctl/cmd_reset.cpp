/*
 * Resets the one module named by TARGET through a ZvctlModuleOperation tagged as a reset record.
 * It closes the operation with the reset's error and prints {"ok": true} on success.
 */
#include <QJsonObject>

#include "tools/zvctl/zvctlcommand.h"
#include "tools/zvctl/zvctlmoduleoperation.h"
#include "tools/zvctl/zvctltarget.h"

namespace {

class ResetCommand : public ZvctlCommand
{
public:
    ResetCommand()
        : ZvctlCommand(QStringLiteral("reset"), QStringLiteral("reset TARGET [--timeout MS]"),
                       QStringLiteral("Reset the module."))
    {
    }

    int run(const QStringList &arguments) override
    {
        QCommandLineParser parser;
        ZvConnectionParams params;
        if (const int code = ZvctlTarget::parse(parser, arguments, params); code >= 0)
            return code;
        XwError err;
        // The operation is created with a reset record, and finish below hands it the final error
        // before the command can fail.
        ZvctlModuleOperation operation(ZvCommissioningRecord::reset(), params, err);
        operation.link().resetModule(err);
        // finish is called before the error check, so a failed reset is still closed in the
        // operation.
        operation.finish(err);
        if (err.isError())
            return fail(err);
        return printJson(QJsonObject{{QStringLiteral("ok"), true}});
    }
};

ResetCommand command;

} // namespace
