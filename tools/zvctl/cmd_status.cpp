/*
 * Connects to the one module named by TARGET, reads its status and prints its live bit as 1 or 0
 * in JSON.
 */
#include <QJsonObject>

#include "modlink/zvmodulestatus.h"
#include "tools/zvctl/zvctlcommand.h"
#include "tools/zvctl/zvctltarget.h"

namespace {

class StatusCommand : public ZvctlCommand
{
public:
    StatusCommand()
        : ZvctlCommand(QStringLiteral("status"), QStringLiteral("status TARGET [--timeout MS]"),
                       QStringLiteral("The module's live bit."))
    {
    }

    int run(const QStringList &arguments) override
    {
        QCommandLineParser parser;
        ZvConnectionParams params;
        if (const int code = ZvctlTarget::parse(parser, arguments, params); code >= 0)
            return code;
        XwError err;
        auto link = ZvctlTarget::connect(params, err);
        // status is dereferenced only after err has been checked, so a failed connect or read
        // never reaches the live-bit read.
        const auto status = link->readStatus(err);
        if (err.isError())
            return fail(err);
        return printJson(QJsonObject{{QStringLiteral("liveBit"), status->liveBit ? 1 : 0}});
    }
};

StatusCommand command;

} // namespace
