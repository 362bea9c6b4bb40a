// zvctl modules-diff DOC: reads every chosen module's configuration and
// compares it with the document's, without changing the document.
#include "confdiff/modulereaddiff.h"
#include "devops/zvdevicesconctrl.h"
#include "hlconfig/hlconfig.h"
#include "hlconfig/hlconfigdevice.h"
#include "hlconfig/hlconfigdevicesctl.h"
#include "tools/zvctl/zvctlcommand.h"
#include "tools/zvctl/zvctldiffreport.h"
#include "tools/zvctl/zvctlmodulessession.h"

namespace {

// Reads each chosen module's configuration and compares it with the matching document entry,
// without modifying the document.
class ModulesDiffCommand : public ZvctlCommand
{
public:
    ModulesDiffCommand()
        : ZvctlCommand(QStringLiteral("modules-diff"),
                       QStringLiteral("modules-diff DOC [--device ID]... [--open-timeout MS]"),
                       QStringLiteral("Read the modules and compare them with the document (exit 3 when they differ)"))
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
        // devsFetchCfg returns one result per module that was read, and err carries a failure of
        // the whole operation.
        const ZvDeviceReadResults results = session.controller()->devsFetchCfg(session.devices(), err);
        session.shutDown();
        // The overall error fails the command only when no result came back at all. With any
        // results, per-module errors appear inside the comparisons instead.
        if (results.isEmpty() && err.isError())
            return fail(err);

        HLConfigDevicesCtl *devices = session.document()->devicesCtl();
        ModuleComparisons comparisons;
        for (const ZvDeviceReadResult &read : results) {
            // Each result is matched back to a document entry by instance text. A result with no
            // matching entry is skipped without a trace in the output.
            const HLConfigDevice *entry = devices->findByInstanceText(read.result.instanceText);
            if (!entry)
                continue;
            // A module that answered without a configuration is counted as a failed read, carrying
            // whatever error it reported.
            if (read.result.error.isError() || !read.hasConfig)
                comparisons.append(ModuleReadDiff::failed(*entry, read.result.error));
            else
                comparisons.append(ModuleReadDiff::compare(*entry, read.json, read.moduleType));
        }
        // The exit code comes from ZvctlDiffReport; by the usage text it is 3 when the modules
        // differ.
        return ZvctlDiffReport::report(comparisons);
    }
};

ModulesDiffCommand command;

} // namespace
