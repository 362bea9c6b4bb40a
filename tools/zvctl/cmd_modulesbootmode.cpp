// zvctl modules-bootmode DOC --device ID: switches one module to boot mode.
#include "devops/zvdevicesconctrl.h"
#include "devops/zvdevicestartbootmodetask.h"
#include "hlconfig/hlconfigdevice.h"
#include "tools/zvctl/zvctlcommand.h"
#include "tools/zvctl/zvctlmodulessession.h"

namespace {

// Switches exactly one module of a configuration document to boot mode and reports it in the same
// result format as the other modules- commands.
class ModulesBootModeCommand : public ZvctlCommand
{
public:
    ModulesBootModeCommand()
        : ZvctlCommand(QStringLiteral("modules-bootmode"),
                       QStringLiteral("modules-bootmode DOC --device ID [--open-timeout MS]"),
                       QStringLiteral("Switch one module of the document to boot mode"))
    {
    }

    int run(const QStringList &arguments) override
    {
        QCommandLineParser parser;
        ZvctlModulesSession session;
        // session.start parses DOC and the shared options and chooses the devices. A non-negative
        // return is the exit code to end with.
        if (const int code = session.start(parser, arguments, name()); code >= 0)
            return code;
        // The check counts --device values rather than chosen devices. It therefore rejects both a
        // missing --device and repeated ones before constFirst takes the single device.
        if (parser.values(QStringLiteral("device")).size() != 1)
            return usageError(QStringLiteral("modules-bootmode takes exactly one --device"));
        HLConfigDevice *device = session.devices().constFirst();
        session.openConnection();
        XwError err;
        session.controller()->devStartBootMode(device, err);
        // The session is shut down before reporting. The switch's error goes into the single
        // result row, while the overall error given to report is empty.
        session.shutDown();
        return ZvctlModulesSession::report(ZvDeviceStartBootModeTask::opId(),
                                           {{device->instanceText(), device->displayName(), err}}, XwError());
    }
};

ModulesBootModeCommand command;

} // namespace
