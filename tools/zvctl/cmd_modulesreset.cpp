// zvctl modules-reset DOC: resets the chosen modules and waits for them to return.
#include "devops/zvdevicesconctrl.h"
#include "devops/zvdevicesresettask.h"
#include "tools/zvctl/zvctlcommand.h"
#include "tools/zvctl/zvctlmodulessession.h"

namespace {

// Resets the chosen modules of a document and waits a configurable pause for them to reconnect,
// then reports one row per module.
class ModulesResetCommand : public ZvctlCommand
{
public:
    ModulesResetCommand()
        : ZvctlCommand(QStringLiteral("modules-reset"),
                       QStringLiteral("modules-reset DOC [--device ID]... [--open-timeout MS] [--pause MS]"),
                       QStringLiteral("Reset the document's modules and wait until they are connected again"))
    {
    }

    int run(const QStringList &arguments) override
    {
        QCommandLineParser parser;
        const QCommandLineOption pauseOpt(QStringLiteral("pause"),
                                          QStringLiteral("Time the modules get to restart (ms, default 6000)"),
                                          QStringLiteral("MS"), QStringLiteral("6000"));
        parser.addOption(pauseOpt);
        ZvctlModulesSession session;
        if (const int code = session.start(parser, arguments, name()); code >= 0)
            return code;
        // The pause is parsed after start. toInt rejects text such as "6s", and the range is 0 to
        // 600000 ms, which is ten minutes.
        bool ok = false;
        const int pause = parser.value(pauseOpt).toInt(&ok);
        if (!ok || pause < 0 || pause > 600000)
            return usageError(QStringLiteral("--pause takes 0..600000 ms"));
        // The pause must reach the controller before devsReset runs, because it is the time given
        // to the modules to restart.
        session.controller()->setResetPauseMs(pause);
        session.openConnection();
        XwError err;
        // Each module's reset result is one row, and err carries a failure of the whole operation.
        const ZvDeviceOpResults results = session.controller()->devsReset(session.devices(), err);
        session.shutDown();
        return ZvctlModulesSession::report(ZvDevicesResetTask::opId(), results, err);
    }
};

ModulesResetCommand command;

} // namespace
