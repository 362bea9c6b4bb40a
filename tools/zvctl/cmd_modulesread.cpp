// zvctl modules-read DOC -o OUT: reads every chosen module's configuration
// into the document and saves it as OUT.
#include "devops/zvdevicesconctrl.h"
#include "devops/zvdevicesreadcfgtask.h"
#include "hlconfig/hlconfig.h"
#include "tools/zvctl/zvctlcommand.h"
#include "tools/zvctl/zvctlmodulessession.h"

namespace {

// Reads each chosen module's configuration into the loaded document and saves the document under a
// new name, leaving DOC itself unchanged on disk.
class ModulesReadCommand : public ZvctlCommand
{
public:
    ModulesReadCommand()
        : ZvctlCommand(QStringLiteral("modules-read"),
                       QStringLiteral("modules-read DOC -o OUT.zvcfg [--device ID]... [--open-timeout MS]"),
                       QStringLiteral("Read the document's modules into it and save the result as OUT"))
    {
    }

    int run(const QStringList &arguments) override
    {
        QCommandLineParser parser;
        // The option is declared as optional, but the check after start rejects both an empty
        // value and "-", so a file name is required in practice.
        const QCommandLineOption outOpt(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                        QStringLiteral("The document with the read configurations"),
                                        QStringLiteral("OUT"));
        parser.addOption(outOpt);
        ZvctlModulesSession session;
        if (const int code = session.start(parser, arguments, name()); code >= 0)
            return code;
        const QString out = parser.value(outOpt);
        // stdout carries the per-module answer.
        if (out.isEmpty() || out == QLatin1String("-"))
            return usageError(QStringLiteral("modules-read needs -o OUT.zvcfg (a file)"));
        session.openConnection();
        XwError err;
        // devsReadCfg reads into the document the session loaded and returns one result row per
        // module.
        const ZvDeviceOpResults results = session.controller()->devsReadCfg(session.devices(), err);
        session.shutDown();
        // The document is saved only if at least one module read succeeded. If every read failed,
        // OUT is not written; partial success writes OUT with the modules that were read.
        bool anyRead = false;
        for (const ZvDeviceOpResult &result : results)
            anyRead = anyRead || result.error.isSuccess();
        if (anyRead)
            session.document()->saveToFile(out, err);
        return ZvctlModulesSession::report(ZvDevicesReadCfgTask::opId(), results, err);
    }
};

ModulesReadCommand command;

} // namespace
