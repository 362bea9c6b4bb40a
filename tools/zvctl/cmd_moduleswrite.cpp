// zvctl modules-write DOC: writes every chosen module's configuration.
#include "devops/zvdevicesconctrl.h"
#include "devops/zvdeviceswritecfgtask.h"
#include "tools/zvctl/zvctlcommand.h"
#include "tools/zvctl/zvctlmodulessession.h"

namespace {

// Writes the configuration stored in the document to each chosen module and reports one result row
// per module.
class ModulesWriteCommand : public ZvctlCommand
{
public:
    ModulesWriteCommand()
        : ZvctlCommand(QStringLiteral("modules-write"),
                       QStringLiteral("modules-write DOC [--device ID]... [--open-timeout MS]"),
                       QStringLiteral("Connect the document's modules and write each one's configuration"))
    {
    }

    int run(const QStringList &arguments) override
    {
        QCommandLineParser parser;
        ZvctlModulesSession session;
        if (const int code = session.start(parser, arguments, name()); code >= 0)
            return code;
        session.openConnection();
        XwError err;
        // The write runs only after openConnection, and the session is shut down before report
        // turns the per-module rows and the overall err into the answer and exit code.
        const ZvDeviceOpResults results = session.controller()->devsWriteCfg(session.devices(), err);
        session.shutDown();
        return ZvctlModulesSession::report(ZvDevicesWriteCfgTask::opId(), results, err);
    }
};

ModulesWriteCommand command;

} // namespace
