/*
 * Reads a module's network interface settings over a single connection and prints them as JSON.
 * Target and timeout parsing, the connection and the JSON layout come from ZvctlTarget. A read
 * that ends without error but fills nothing is turned into a protocol error, so nothing is printed
 * in that case.
 */
#include "modlink/zverrors.h"
#include "modlink/zvmoduleifacesettings.h"
#include "tools/zvctl/zvctlcommand.h"
#include "tools/zvctl/zvctltarget.h"

namespace {

class IfaceGetCommand : public ZvctlCommand
{
public:
    IfaceGetCommand()
        : ZvctlCommand(QStringLiteral("iface-get"), QStringLiteral("iface-get TARGET [--timeout MS]"),
                       QStringLiteral("The module's network interface settings."))
    {
    }

    int run(const QStringList &arguments) override
    {
        QCommandLineParser parser;
        ZvConnectionParams params;
        // A code of 0 or more ends the command with that code; a negative code means params has
        // been filled.
        if (const int code = ZvctlTarget::parse(parser, arguments, params); code >= 0)
            return code;
        XwError err;
        auto link = ZvctlTarget::connect(params, err);
        ZvModuleIfaceSettings settings;
        const bool filled = link->readIfaceSettings(settings, err);
        // A short answer fills nothing; printing the defaults as if they
        // were the module's would mislead.
        if (err.isSuccess() && !filled)
            err = XwMeas::ZvErrors::protocolError(XwMeas::ZvErrors::InsufficientResponseData);
        if (err.isError())
            return fail(err);
        return printJson(ZvctlTarget::ifaceJson(settings));
    }
};

IfaceGetCommand command;

} // namespace
